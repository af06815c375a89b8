#include "geometry/ArcPlacement.h"

#include <glm/gtc/matrix_transform.hpp>

glm::mat4 arcPlacement(const glm::vec3& center, float tiltDegrees, float azimuthDegrees)
{
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), center);
    const glm::mat4 turned = glm::rotate(moved, glm::radians(azimuthDegrees), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::rotate(turned, glm::radians(tiltDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
}
