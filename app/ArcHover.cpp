#include "app/ArcHover.h"

#include "scene/ArcPicking.h"

int hoveredArc(const ProgramState& state, const glm::dmat4& viewProjection, int width, int height, double maxPixels)
{
    const InputState& input = state.input;
    const bool dragging = input.leftButtonDown || input.middleButtonDown;
    if (!state.content.showsFiles() || !input.cursorSeen || input.cursorOutside || state.panel.wantsMouse || dragging)
        return -1;
    // cursor coordinates to framebuffer pixels: on a dense screen there are more of the latter
    const double x = input.cursorX * state.panel.framebufferScaleX;
    const double y = input.cursorY * state.panel.framebufferScaleY;
    const SceneContent& content = state.content;
    return pickArc(content.arcs(), content.spheres(), content.origin(), viewProjection, width, height, x, y, maxPixels,
                   content.rises());
}
