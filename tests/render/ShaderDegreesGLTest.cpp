// The shaders' sine and cosine of degrees (shaders/degrees.glsl), run on the driver, give what
// geometry/Degrees.h gives the CPU: exactly at the angles where the values are 0, +-1/2 and
// +-1, however many turns or which way, and to float rounding elsewhere. The table stops at
// 2^24 degrees, where a float holds no fraction of one and the piece says it stops.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "GlContext.h"
#include "geometry/Degrees.h"
#include "render/ShaderProgram.h"

namespace {

// one invocation an angle, calling the piece as the curves' pass does
constexpr const char kCaller[] = R"(#version 450 core
layout(local_size_x = 1) in;
vec2 sinCosDegrees(float degrees);
layout(std430, binding = 0) readonly buffer Angles { float angles[]; };
layout(std430, binding = 1) writeonly buffer Results { vec2 results[]; };
void main()
{
    results[gl_GlobalInvocationID.x] = sinCosDegrees(angles[gl_GlobalInvocationID.x]);
}
)";

struct AngleCase {
    const char* name;
    float degrees;
    // the exact values the CPU gives must come out bit for bit
    bool exact;
};
const AngleCase angleCases[] = {
    {"zero", 0.0f, true},
    {"quarter", 90.0f, true},
    {"half", 180.0f, true},
    {"threeQuarters", 270.0f, true},
    {"fullTurn", 360.0f, true},
    {"minusQuarter", -90.0f, true},
    {"minusHalf", -180.0f, true},
    {"sixth", 30.0f, true},
    {"sixtyDegrees", 60.0f, true},
    {"oneFifty", 150.0f, true},
    {"minusThirty", -30.0f, true},
    {"minusTwoTen", -210.0f, true},
    {"fortyFive", 45.0f, false},
    {"minusOneThirtyFive", -135.0f, false},
    {"oneDegree", 1.0f, false},
    {"tinyAngle", 1e-6f, false},
    {"awkward", 123.456f, false},
    {"lapping", 725.0f, false},
    {"fortyThousandTurnsAndThirty", 14400030.0f, true},
    {"manyTurnsBackAQuarter", -7200090.0f, true},
    {"halfWayBelowTwoToTheTwentyFour", 16777215.0f, false},
    {"manyTurnsAndAFraction", 1000037.5f, false},
    {"minusJustBelowTwoToTheTwentyFour", -16777213.0f, false},
};

void PrintTo(const AngleCase& row, std::ostream* os) { *os << row.name; }

class ShaderDegreesGL : public GlTest, public ::testing::WithParamInterface<AngleCase> {};

glm::vec2 onGpu(float degrees)
{
    TempFiles files;
    const ShaderProgram program({{GL_COMPUTE_SHADER, files.write("caller.comp", kCaller)},
                                 {GL_COMPUTE_SHADER, "shaders/degrees.glsl"}});
    EXPECT_TRUE(program.isLinked());
    if (!program.isLinked())
        return glm::vec2(NAN);
    GLuint buffers[2] = {};
    glCreateBuffers(2, buffers);
    glNamedBufferData(buffers[0], sizeof(float), &degrees, GL_STATIC_DRAW);
    glNamedBufferData(buffers[1], sizeof(glm::vec2), nullptr, GL_STATIC_READ);
    program.use();
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, buffers[0]);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, buffers[1]);
    glDispatchCompute(1, 1, 1);
    glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
    glm::vec2 result(NAN);
    glGetNamedBufferSubData(buffers[1], 0, sizeof(result), &result);
    glDeleteBuffers(2, buffers);
    return result;
}

TEST_P(ShaderDegreesGL, AgreesWithTheCpu)
{
    const AngleCase& row = GetParam();
    const glm::vec2 gpu = onGpu(row.degrees);
    const SinCos cpu = sinCosDegrees(static_cast<double>(row.degrees));
    if (row.exact) {
        EXPECT_EQ(gpu.x, static_cast<float>(cpu.sin));
        EXPECT_EQ(gpu.y, static_cast<float>(cpu.cos));
        return;
    }
    // float's rounding of an angle of at most 45 degrees, and the driver's sine
    EXPECT_NEAR(gpu.x, cpu.sin, 1e-6);
    EXPECT_NEAR(gpu.y, cpu.cos, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Angles, ShaderDegreesGL, ::testing::ValuesIn(angleCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
