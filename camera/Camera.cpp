#include "camera/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
}

Camera::Camera(const glm::vec3& position, const glm::vec3& pivot, const glm::vec3& up)
    : position(position),
      pivot(pivot),
      worldUp(up),
      panSpeed(0.01f),
      fov(45.0f),
      initialState{position, pivot, up}
{
    const glm::vec3 frontDir = getFront();
    const glm::vec3 rightDir = glm::normalize(glm::cross(frontDir, up));
    const glm::vec3 upDir = glm::normalize(glm::cross(rightDir, frontDir));
    rightPoint = position + rightDir;
    upPoint = position + upDir;
}

glm::vec3 Camera::getFront() const { return glm::normalize(pivot - position); }

glm::vec3 Camera::getRight() const { return glm::normalize(rightPoint - position); }

glm::vec3 Camera::getUp() const { return glm::normalize(upPoint - position); }

glm::mat4 Camera::getViewMatrix() const
{
    const glm::vec3 front = getFront();
    const glm::vec3 right = getRight();
    const glm::vec3 up = getUp();
    glm::mat4 result(1.0f);
    result[0][0] = right.x;
    result[1][0] = right.y;
    result[2][0] = right.z;
    result[0][1] = up.x;
    result[1][1] = up.y;
    result[2][1] = up.z;
    result[0][2] = -front.x;
    result[1][2] = -front.y;
    result[2][2] = -front.z;
    result[3][0] = -glm::dot(right, position);
    result[3][1] = -glm::dot(up, position);
    result[3][2] = glm::dot(front, position);
    return result;
}

void Camera::setDistance(float distance)
{
    if (std::isnan(distance))
        return;
    distance = clampDistance(distance);
    const glm::vec3 front = getFront();
    const glm::vec3 right = getRight();
    const glm::vec3 up = getUp();
    position = pivot - distance * front;
    rightPoint = position + right;
    upPoint = position + up;
}

float Camera::clampDistance(float distance)
{
    return clamp(distance, kMinDistance, kMaxDistance);
}

void Camera::reset()
{
    *this = Camera(initialState.position, initialState.pivot, initialState.up);
}

void Camera::handleMouseMove(int width, int height, float dx, float dy, CameraNavMode mode)
{
    const glm::vec3 pos = position;
    const glm::vec3 right = getRight();
    const glm::vec3 up = getUp();

    if (mode == CameraNavMode::Pan) {
        const glm::vec3 offset = panSpeed * (dx * right - dy * up);
        position = pos + offset;
        pivot = pivot + offset;
        rightPoint = position + right;
        upPoint = position + up;
    } else if (mode == CameraNavMode::Orbit) {
        const float angleX = (kTwoPi / static_cast<float>(width)) * dx;
        const float angleY = (kPi / static_cast<float>(height)) * dy;
        // all three share the pre-event axes, so compute them before writing any
        const glm::vec3 newPosition = rotateAboutPivot(pos, angleX, angleY);
        const glm::vec3 newRightPoint = rotateAboutPivot(rightPoint, angleX, angleY);
        const glm::vec3 newUpPoint = rotateAboutPivot(upPoint, angleX, angleY);
        position = newPosition;
        rightPoint = newRightPoint;
        upPoint = newUpPoint;
    }
}

void Camera::handleScroll(float offset)
{
    fov = fov - offset;
    fov = clamp(fov, 1.0f, 45.0f);
}

glm::vec3 Camera::rotateAboutPivot(const glm::vec3& point, float angleX, float angleY) const
{
    const glm::mat4 rotationX = glm::rotate(glm::mat4(1.0f), angleX, getUp());
    glm::vec3 result = glm::vec3(rotationX * glm::vec4(point - pivot, 1.0f)) + pivot;
    const glm::mat4 rotationY = glm::rotate(glm::mat4(1.0f), angleY, getRight());
    result = glm::vec3(rotationY * glm::vec4(result - pivot, 1.0f)) + pivot;
    return result;
}

float Camera::clamp(float value, float lo, float hi)
{
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return value;
}
