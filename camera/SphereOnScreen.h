// How a sphere lies on screen through a view: whether any of it is in view, and a bound on how
// far from its centre's image its image reaches. What the arcs' detail and picking ask of each
// arc's bounding sphere, worked out once per view and then in single precision per sphere, in
// whatever frame the matrix maps from (the scene's origin-relative one).
#pragma once

#include <glm/glm.hpp>

class SphereOnScreen {
public:
    // toClip: from the spheres' frame to clip space; a framebuffer of width x height pixels.
    SphereOnScreen(const glm::dmat4& toClip, int width, int height);

    // Whether the sphere lies wholly outside one of the view's six planes.
    bool outside(const glm::vec3& centre, float radius) const
    {
        const glm::vec4 point(centre, 1.0f);
        bool out = false;
        for (const glm::vec4& plane : planes)
            out = out || glm::dot(plane, point) < -radius;
        return out;
    }
    // Along the view's axis, from the eye to the sphere's nearest point: 0 or less when the
    // sphere reaches the eye's plane. A parallel view (toClip's last row 0, 0, 0, w) has no
    // eye: there it is kParallelDepth less the radius.
    float nearestDepth(const glm::vec3& centre, float radius) const
    {
        return glm::dot(depthRow, glm::vec4(centre, 1.0f)) - radius;
    }
    // The most pixels a unit of length can cover at depth one: the focal length, widened by
    // the most the perspective stretches towards the view's corners. A sphere of radius r whose
    // nearestDepth is d > 0 reaches at most r * pixelsPerUnit() / d pixels from its centre's image.
    float pixelsPerUnit() const { return unitPixels; }
    // The six planes (unit normals, outward distances negative) and the row that gives depth.
    const glm::vec4* clipPlanes() const { return planes; }
    const glm::vec4& depth() const { return depthRow; }
    // A point's image, in pixels from the top-left corner; only for a point before the eye.
    glm::vec2 pixelOf(const glm::vec3& point) const
    {
        const glm::vec4 p(point, 1.0f);
        const float w = glm::dot(rowW, p);
        return {(glm::dot(rowX, p) / w + 1.0f) * halfWidth, (1.0f - glm::dot(rowY, p) / w) * halfHeight};
    }

    // The depth every sphere is taken to lie at in a parallel view: far past any sphere the
    // scene holds, while a sphere's radius times pixelsPerUnit stays within a float.
    static constexpr float kParallelDepth = 1e15f;

private:
    void setParallel(const glm::dvec4& x, const glm::dvec4& y, int width, int height);

    glm::vec4 planes[6];
    glm::vec4 depthRow;
    glm::vec4 rowX, rowY, rowW;
    float halfWidth, halfHeight;
    float unitPixels;
};
