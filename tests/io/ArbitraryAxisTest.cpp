// The OCS axes of DXF's Arbitrary Axis Algorithm, worked out by hand for each extrusion.
#include "io/ArbitraryAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct AxisCase {
    const char* name;
    glm::dvec3 extrusion;
    glm::dvec3 x, y, z;
};

const double a = 0.01 / std::sqrt(1.0 + 0.01 * 0.01), c = 1.0 / std::sqrt(1.0 + 0.01 * 0.01);

const AxisCase axisCases[] = {
    {"world_z", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {"unnormalised_z", {0, 0, 5}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    // the common mirrored drawing: x flips, y stays
    {"minus_z", {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    {"world_x", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {"world_y", {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    // just inside 1/64 of the z axis DXF crosses with world y ...
    {"inside_one_64th", {0.01, 0, 1}, {c, 0, -a}, {0, 1, 0}, {a, 0, c}},
    // ... and just outside with world z, which turns x by a quarter
    {"outside_one_64th", {0.02, 0, 1}, {0, 1, 0},
     glm::normalize(glm::cross(glm::dvec3(0.02, 0, 1), glm::dvec3(0, 1, 0))),
     glm::normalize(glm::dvec3(0.02, 0, 1))},
};

// a failing case shows its name, not its bytes
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class ArbitraryAxisTest : public testing::TestWithParam<AxisCase> {};

void expectNear(const glm::dvec3& actual, const glm::dvec3& expected, const char* what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-15) << what << " component " << i;
}

TEST_P(ArbitraryAxisTest, GivesTheAxesOfTheObjectCoordinateSystem)
{
    const AxisCase& t = GetParam();
    const glm::dmat3 axes = arbitraryAxis(t.extrusion);
    expectNear(axes[0], t.x, "x");
    expectNear(axes[1], t.y, "y");
    expectNear(axes[2], t.z, "z");
}

INSTANTIATE_TEST_SUITE_P(Extrusions, ArbitraryAxisTest, testing::ValuesIn(axisCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArbitraryAxis, IsRightHandedAndOrthonormalForAnyDirection)
{
    for (const glm::dvec3 e : {glm::dvec3(0.3, -0.4, 0.2), glm::dvec3(-1e-3, 2e-3, -1),
                               glm::dvec3(5, 5, -5), glm::dvec3(0, -1, 1e-9)}) {
        const glm::dmat3 m = arbitraryAxis(e);
        EXPECT_NEAR(glm::determinant(m), 1.0, 1e-14);
        EXPECT_NEAR(glm::dot(m[0], m[1]), 0.0, 1e-15);
        EXPECT_NEAR(glm::length(m[0]), 1.0, 1e-15);
        EXPECT_NEAR(glm::length(m[1]), 1.0, 1e-15);
    }
}

} // namespace
