#include <gtest/gtest.h>

#include "app/PanelPlacement.h"

namespace {

TEST(PanelPlacement, BringsTheTitleBarInsideWhenTheWindowHoldsIt)
{
    const struct {
        const char* name;
        PanelRect panel;
        float windowWidth, windowHeight;
        float x, y;
    } rows[] = {
        {"insideStays", {8, 8, 365, 26}, 1280, 720, 8, 8},
        {"touchingEdgesStays", {915, 694, 365, 26}, 1280, 720, 915, 694},
        {"leftOfTheWindow", {-300, 40, 365, 26}, 1280, 720, 0, 40},
        {"pulledUpAndLeftByAShrink", {-165, -4, 365, 26}, 1280, 720, 0, 0},
        {"farOutside", {5000, 5000, 365, 26}, 1280, 720, 915, 694},
        {"windowTooNarrowKeepsX", {-165, 300, 365, 26}, 200, 120, -165, 94},
        {"windowTooSmallKeepsBoth", {-300, -50, 365, 26}, 1, 1, -300, -50},
    };
    for (const auto& row : rows) {
        const PanelRect placed = titleBarInside(row.panel, row.windowWidth, row.windowHeight);
        EXPECT_EQ(placed.x, row.x) << row.name;
        EXPECT_EQ(placed.y, row.y) << row.name;
        EXPECT_EQ(placed.width, row.panel.width) << row.name;
    }
}

} // namespace
