// Where a measuring click lands: on a point of an arc, exact in double precision, that lies
// near the cursor on screen.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "geometry/CircleArc.h"
#include "scene/SceneContent.h"

// In the order a tie between two points at the same distance on screen is settled.
enum class SnapKind { Start, End, Middle, Centre, Curve };

struct ArcSnap {
    SnapKind kind = SnapKind::Curve;
    // world coordinates: getStartPoint(), getEndPoint(), getPoint(sweep / 2), the centre, or
    // getPoint of the curve's angle nearest the cursor
    glm::dvec3 point{0.0};
    int arc = -1; // an index of the arcs snapped to
};

// The point of arcs (with each arc's sphereOf about origin) a click at framebuffer pixel (x, y)
// means, seen through viewProjection (world coordinates to a framebuffer of width x height):
// the start, end, middle or centre of an arc nearest the cursor on screen within maxPixels,
// a tie going to the kind listed first and then to the lower index; with none of those within
// maxPixels, the point nearest the cursor, within maxPixels, of the curve that passes nearest
// (as pickArc measures it, to a quarter of a pixel). None when neither lies
// so near, and for an arc with a field that is not finite. Points behind the eye are not seen.
// A helix (rises as SceneContent::rises() holds them) snaps to its real end, middle and curve.
std::optional<ArcSnap> snapToArcs(const std::vector<CircleArc>& arcs, const std::vector<ArcSphere>& spheres,
                                  const glm::dvec3& origin, const glm::dmat4& viewProjection, int width,
                                  int height, double x, double y, double maxPixels,
                                  const std::vector<double>& rises = {});
