#include "app/PanelPlacement.h"

#include <algorithm>

namespace {
float keepWithin(float start, float extent, float room)
{
    return extent <= room ? std::clamp(start, 0.0f, room - extent) : start;
}
} // namespace

PanelRect titleBarInside(PanelRect panel, float windowWidth, float windowHeight)
{
    panel.x = keepWithin(panel.x, panel.width, windowWidth);
    panel.y = keepWithin(panel.y, panel.titleHeight, windowHeight);
    return panel;
}
