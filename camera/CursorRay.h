// The line of sight through a point of the framebuffer, and where it meets a plane.
#pragma once

#include <optional>

#include <glm/glm.hpp>

struct Ray {
    glm::dvec3 origin;
    // unit length
    glm::dvec3 direction;
};

// The ray through framebuffer point (x, y) (pixels from the top-left corner, as the cursor
// gives them) from the near plane of viewProjection towards its far plane: any projection.
Ray cursorRay(const glm::dmat4& viewProjection, double x, double y, int width, int height);

// Where ray meets the plane through point with normal (any length); none when it runs
// parallel to the plane or meets it behind its origin.
std::optional<glm::dvec3> intersectPlane(const Ray& ray, const glm::dvec3& point, const glm::dvec3& normal);
