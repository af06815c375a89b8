// Component-wise comparisons of GLM values within an explicit tolerance, for gtest. Float
// values compare through their exact double values.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

inline void expectNear(const glm::dvec3& actual, const glm::dvec3& expected, double tolerance = 1e-5)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void expectMatNear(const glm::dmat4& actual, const glm::dmat4& expected, double tolerance = 1e-5)
{
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(actual[c][r], expected[c][r], tolerance) << "column " << c << " row " << r;
}
