#include "app/MeasuringFrame.h"

#include "camera/PlaneView.h"
#include "scene/ViewTarget.h"

namespace {
// how near the cursor a point of an arc must lie to be snapped to, in framebuffer pixels: a
// little more than a pick's reach, since an end is a point to hit, not a curve
constexpr double kSnapPixels = 8.0;

std::optional<ArcSnap> snapAt(const ProgramState& state, const glm::dmat4& viewProjection, int width, int height,
                              double x, double y)
{
    const SceneContent& content = state.content;
    return snapToArcs(content.arcs(), content.spheres(), content.origin(), viewProjection, width, height, x, y,
                      kSnapPixels, content.rises());
}

std::optional<ArcSnap> snapUnderCursor(const ProgramState& state, const glm::dmat4& viewProjection, int width,
                                       int height)
{
    const InputState& input = state.input;
    const bool dragging = input.leftButtonDown || input.middleButtonDown;
    if (!input.cursorSeen || input.cursorOutside || state.panel.wantsMouse || dragging)
        return std::nullopt;
    // cursor coordinates to framebuffer pixels: on a dense screen there are more of the latter
    return snapAt(state, viewProjection, width, height, input.cursorX * state.panel.framebufferScaleX,
                  input.cursorY * state.panel.framebufferScaleY);
}

std::optional<glm::dvec2> pixelOf(const glm::dvec3& p, const glm::dmat4& viewProjection, int width, int height)
{
    const glm::dvec4 clip = viewProjection * glm::dvec4(p, 1.0);
    if (!(clip.w > 0.0))
        return std::nullopt;
    return glm::dvec2((clip.x / clip.w + 1.0) * 0.5 * width, (1.0 - clip.y / clip.w) * 0.5 * height);
}

// The plane view's plane, if the camera looks straight at one: along an axis, or onto the
// plane the view key 0 would turn to now.
std::optional<glm::dvec3> measuredPlane(const ProgramState& state)
{
    const std::optional<ViewPose> arcPlane =
        viewPoseFor(StandardView::ArcPlane, state.camera, state.content, state.selection.arc, state.settings);
    return planeViewNormal(state.camera, arcPlane ? std::optional<glm::dvec3>(arcPlane->directions.front)
                                                  : std::nullopt);
}
} // namespace

void measureClick(ProgramState& state, const glm::dmat4& viewProjection, int width, int height, double x, double y)
{
    if (const std::optional<ArcSnap> snap = snapAt(state, viewProjection, width, height, x, y))
        addRulerPoint(state.measuring, *snap);
}

void updateMeasuring(ProgramState& state, const glm::dmat4& viewProjection, int width, int height)
{
    Measuring& measuring = state.measuring;
    if (!measuring.on)
        return;
    measuring.hover = snapUnderCursor(state, viewProjection, width, height);
    // the mark stands on the point snapped to, which may lie a few pixels from the cursor
    measuring.hoverPixel = measuring.hover ? pixelOf(measuring.hover->point, viewProjection, width, height)
                                           : std::nullopt;
    measuring.planeNormal = measuredPlane(state);
    std::vector<glm::dvec3> points;
    measuring.pointPixels.clear();
    for (const ArcSnap& snap : measuring.points) {
        points.push_back(snap.point);
        measuring.pointPixels.push_back(pixelOf(snap.point, viewProjection, width, height));
    }
    measuring.figures = measureRuler(points, measuring.planeNormal);
}

RulerShape rulerShape(const ProgramState& state)
{
    const Measuring& measuring = state.measuring;
    RulerShape shape;
    if (!measuring.on)
        return shape;
    for (const ArcSnap& snap : measuring.points)
        shape.points.push_back(snap.point);
    if (measuring.hover) {
        shape.markPixel = measuring.hoverPixel;
        shape.markKind = measuring.hover->kind;
    }
    return shape;
}
