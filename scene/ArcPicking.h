// Which arc a click means: the one whose drawn curve passes nearest the cursor on screen.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "camera/SphereOnScreen.h"
#include "geometry/CircleArc.h"
#include "scene/SceneContent.h"

// The index of the arc of arcs whose curve, projected by viewProjection onto a framebuffer of
// width x height pixels, passes within maxPixels of pixel (x, y) (from the top-left corner), the
// nearest winning; -1 when none does. The curve is measured as a polyline within a quarter of a
// pixel of it, never finer than tessellateArc. Parts behind the eye are not seen, so never
// picked. A helix is measured along its curve (rises as SceneContent::rises() holds them).
int pickArc(const std::vector<CircleArc>& arcs, const glm::dmat4& viewProjection, int width, int height,
            double x, double y, double maxPixels, const std::vector<double>& rises = {});
// The same, with each arc's sphereOf about origin given: only the arcs whose spheres reach near
// the cursor are measured.
int pickArc(const std::vector<CircleArc>& arcs, const std::vector<ArcSphere>& spheres, const glm::dvec3& origin,
            const glm::dmat4& viewProjection, int width, int height, double x, double y, double maxPixels,
            const std::vector<double>& rises = {});

// Where the curve of arc passes nearest pixel (x, y) on screen, measured as pickArc measures it:
// how far in pixels (infinity when no part is before the eye), the angle of that point of the
// polyline (degrees from the start, within the sweep drawn: geometry/Helix.h) and the angle
// between the polyline's points. None when the arc's sphere (about the frame screen maps from)
// rules out any point of it within maxPixels. Of a helix rising by rise, along its curve.
struct CurveNearCursor {
    double pixels;
    double angle;
    double step;
};
std::optional<CurveNearCursor> curveNearCursor(const CircleArc& arc, const ArcSphere& sphere,
                                               const SphereOnScreen& screen, const glm::dmat4& viewProjection,
                                               int width, int height, const glm::dvec2& cursor, double maxPixels,
                                               double rise = 0.0);
