// What the last scene frame drew, as far as its picture goes, for the tests' notices
// (TestNotices): they tell a frame that changed the scene's picture from one that drew the same
// again, and one drawn at a drag's coarser detail from one drawn at rest.
#pragma once

#include <array>

#include <glm/glm.hpp>

struct DrawnScene {
    // through what, into how many framebuffer pixels, and how closely the curves follow circles
    glm::dmat4 toClip{0.0};
    int width = 0;
    int height = 0;
    double errorPixels = 0.0;
    // the document's revision and the selected arc (-1: none)
    int revision = -1;
    int selected = -1;
    int hovered = -1; // the arc under the cursor, whose centre shows
    // the references and colours the settings show
    bool grid = false;
    bool axes = false;
    bool drawingLines = false;
    bool allCentres = false;
    std::array<float, 4> background{};
    // the scene frame that drew it drew another picture than the one before; it drew the arcs at
    // a drag's detail
    bool changed = false;
    bool coarse = false;
};

// Whether two frames' scenes look the same (changed and coarse aside).
inline bool sameScene(const DrawnScene& a, const DrawnScene& b)
{
    return a.toClip == b.toClip && a.width == b.width && a.height == b.height && a.errorPixels == b.errorPixels &&
           a.revision == b.revision && a.selected == b.selected && a.hovered == b.hovered && a.grid == b.grid && a.axes == b.axes &&
           a.drawingLines == b.drawingLines && a.allCentres == b.allCentres && a.background == b.background;
}
