// How a sphere of the world lies on screen through a view: whether any of it is in view, and a
// bound on how far from its centre's image its image reaches. What the arcs' detail and picking
// ask of each arc's bounding sphere, worked out once per view.
#pragma once

#include <glm/glm.hpp>

class SphereOnScreen {
public:
    // viewProjection: world to clip space; a framebuffer of width x height pixels.
    SphereOnScreen(const glm::dmat4& viewProjection, int width, int height);

    // Whether the sphere lies wholly outside one of the view's six planes.
    bool outside(const glm::dvec3& centre, double radius) const;
    // Along the view's axis, from the eye to the sphere's nearest point: 0 or less when the
    // sphere reaches the eye's plane.
    double nearestDepth(const glm::dvec3& centre, double radius) const;
    // The most pixels a unit of length can cover at depth one: the focal length, widened by
    // the most the perspective stretches towards the view's corners. A sphere of radius r whose
    // nearestDepth is d > 0 reaches at most r * pixelsPerUnit() / d pixels from its centre's image.
    double pixelsPerUnit() const { return unitPixels; }
    // The centre's image, in pixels from the top-left corner; only for a point before the eye.
    glm::dvec2 pixelOf(const glm::dvec3& point) const;

private:
    glm::dmat4 viewProjection;
    int width;
    int height;
    glm::dvec4 planes[6];
    glm::dvec4 depthRow;
    double unitPixels;
};
