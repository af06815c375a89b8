#include <gtest/gtest.h>

#include <cmath>

#include "camera/Framing.h"

namespace {

TEST(Framing, TheSphereTouchesTheNarrowerPairOfEdges)
{
    // 45 degrees high: r / sin(22.5); a tall window is narrower across than high
    EXPECT_DOUBLE_EQ(framingDistance(3, 45, 16.0 / 9.0), 3 / std::sin(22.5 * M_PI / 180));
    const double halfWidth = std::atan(0.5 * std::tan(22.5 * M_PI / 180));
    EXPECT_DOUBLE_EQ(framingDistance(3, 45, 0.5), 3 / std::sin(halfWidth));
    EXPECT_EQ(framingDistance(0, 45, 1.0), 0.0);
}

} // namespace
