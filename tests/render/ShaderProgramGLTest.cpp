#include <gtest/gtest.h>

#include <filesystem>

#include "GlContext.h"
#include "render/ShaderProgram.h"

namespace {

using ShaderProgramGL = GlTest;

const char* kVertex = "#version 450 core\nlayout(location = 0) in vec3 position;\n"
                      "uniform mat4 mvp;\nvoid main() { gl_Position = mvp * vec4(position, 1.0); }\n";
const char* kFragment = "#version 450 core\nuniform vec3 color;\nout vec4 fragColor;\n"
                        "void main() { fragColor = vec4(color, 1.0); }\n";
const std::string kSeparator = "\n -- --------------------------------------------------- -- \n";

std::string linkLog(GLuint program)
{
    char log[512] = {};
    glGetProgramInfoLog(program, 512, nullptr, log);
    return log;
}

GLint programParameter(GLuint program, GLenum name)
{
    GLint value = 0;
    glGetProgramiv(program, name, &value);
    return value;
}

TEST_F(ShaderProgramGL, ShippedSourcesBuildSilentlyWithEveryUniformActive)
{
    testing::internal::CaptureStdout();
    {
        const ShaderProgram pointProgram{{GL_VERTEX_SHADER, "shaders/point.vert"},
                                         {GL_FRAGMENT_SHADER, "shaders/point.frag"}};
        const ShaderProgram lineProgram{{GL_VERTEX_SHADER, "shaders/line.vert"},
                                        {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
        for (const ShaderProgram* program : {&pointProgram, &lineProgram}) {
            EXPECT_EQ(programParameter(program->id, GL_LINK_STATUS), GL_TRUE);
            for (const char* name : {"mvp", "color"})
                EXPECT_NE(program->getUniformLocation(name), -1) << name;
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ShaderProgramGL, MissingFileSkipsTheStageAndLinksTheRest)
{
    TempFiles files;
    const std::string vert = files.write("a.vert", kVertex);
    const std::string frag = files.write("a.frag", kFragment);
    testing::internal::CaptureStdout();
    const ShaderProgram program{{GL_VERTEX_SHADER, vert},
                                {GL_GEOMETRY_SHADER, "shaders/none.geom"},
                                {GL_FRAGMENT_SHADER, frag}};
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ShaderProgram: Failed to open file: shaders/none.geom\n");
    EXPECT_EQ(programParameter(program.id, GL_ATTACHED_SHADERS), 2);
    EXPECT_EQ(programParameter(program.id, GL_LINK_STATUS), GL_TRUE);
}

TEST_F(ShaderProgramGL, DirectoryIsReportedAsAFileThatCannotBeOpened)
{
    TempFiles files;
    std::filesystem::create_directory(files.path("dir.frag"));
    const std::string vert = files.write("a.vert", kVertex);
    testing::internal::CaptureStdout();
    const ShaderProgram program{{GL_VERTEX_SHADER, vert}, {GL_FRAGMENT_SHADER, files.path("dir.frag")}};
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ShaderProgram: Failed to open file: " + files.path("dir.frag") + "\n");
    EXPECT_EQ(programParameter(program.id, GL_ATTACHED_SHADERS), 1);
}

TEST_F(ShaderProgramGL, EmptyFileIsCompiledAsAnEmptySource)
{
    TempFiles files;
    const std::string vert = files.write("a.vert", kVertex);
    const std::string frag = files.write("empty.frag", "");
    testing::internal::CaptureStdout();
    const ShaderProgram program{{GL_VERTEX_SHADER, vert}, {GL_FRAGMENT_SHADER, frag}};
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("Failed to open file"), std::string::npos);
    EXPECT_EQ(out.rfind("ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\n", 0), 0u) << out;
    EXPECT_EQ(programParameter(program.id, GL_ATTACHED_SHADERS), 2);
}

TEST_F(ShaderProgramGL, CompileErrorNamesTheStageAndTheLinkFailureFollows)
{
    TempFiles files;
    const std::string vert = files.write("a.vert", kVertex);
    const std::string frag = files.write("bad.frag", "#version 450 core\nvoid main() { oops }\n");
    testing::internal::CaptureStdout();
    const ShaderProgram program{{GL_VERTEX_SHADER, vert}, {GL_FRAGMENT_SHADER, frag}};
    const std::string out = testing::internal::GetCapturedStdout();

    GLuint shaders[2] = {};
    glGetAttachedShaders(program.id, 2, nullptr, shaders);
    char compileLog[512] = {};
    glGetShaderInfoLog(shaders[1], 512, nullptr, compileLog);
    const std::string expected = "ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\n" +
                                 std::string(compileLog) + kSeparator +
                                 "ERROR::PROGRAM_LINKING_ERROR: \n" + linkLog(program.id) + kSeparator;
    EXPECT_EQ(out, expected);
}

TEST_F(ShaderProgramGL, LinkFailureAloneIsReportedWithTheDriversLog)
{
    TempFiles files;
    const std::string vert = files.write("a.vert", kVertex);
    const std::string frag = files.write("b.frag", "#version 450 core\nin vec3 unfed;\nout vec4 c;\n"
                                                   "void main() { c = vec4(unfed, 1.0); }\n");
    testing::internal::CaptureStdout();
    const ShaderProgram program{{GL_VERTEX_SHADER, vert}, {GL_FRAGMENT_SHADER, frag}};
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(programParameter(program.id, GL_LINK_STATUS), GL_FALSE);
    EXPECT_EQ(out, "ERROR::PROGRAM_LINKING_ERROR: \n" + linkLog(program.id) + kSeparator);
}

TEST_F(ShaderProgramGL, LongLogIsCutTo511Characters)
{
    std::string source = "#version 450 core\nvoid main() {\n";
    for (int i = 0; i < 60; ++i)
        source += "  undefinedName" + std::to_string(i) + " = 1;\n";
    source += "}\n";
    TempFiles files;
    const std::string frag = files.write("long.frag", source);
    testing::internal::CaptureStdout();
    const ShaderProgram program{{GL_FRAGMENT_SHADER, frag}};
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string head = "ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\n";
    ASSERT_EQ(out.rfind(head, 0), 0u);
    EXPECT_EQ(out.find(kSeparator), head.size() + 511);
}

TEST_F(ShaderProgramGL, AComputeStageIsNamedWithoutGrowingTheTable)
{
    TempFiles files;
    const std::string comp = files.write("bad.comp", "#version 450 core\nnot glsl\n");
    testing::internal::CaptureStdout();
    const ShaderProgram program{{GL_COMPUTE_SHADER, comp}};
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR::SHADER_COMPILATION_ERROR of type: COMPUTE\n", 0), 0u) << out;
    EXPECT_EQ(shaderTypeNames.size(), 6u);
}

TEST_F(ShaderProgramGL, MissingUniformWarnsOncePerName)
{
    TempFiles files;
    const ShaderProgram program{{GL_VERTEX_SHADER, files.write("a.vert", kVertex)},
                                {GL_FRAGMENT_SHADER, files.write("a.frag", kFragment)}};
    program.use();
    testing::internal::CaptureStdout();
    for (int frame = 0; frame < 3; ++frame) {
        program.setVec2("screenSize", glm::vec2(1, 2));
        program.setVec3("color", glm::vec3(1, 0, 0));
        program.setMat4("model", glm::mat4(1.0f));
    }
    EXPECT_EQ(program.getUniformLocation("screenSize"), -1);
    const std::string suffix = " does not exist in program " + std::to_string(program.id) + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Warning: uniform screenSize" + suffix + "Warning: uniform model" + suffix);
}

TEST_F(ShaderProgramGL, LinkStatusIsKnownWithoutAskingTheDriverAgain)
{
    TempFiles files;
    testing::internal::CaptureStdout();
    const ShaderProgram good{{GL_VERTEX_SHADER, files.write("a.vert", kVertex)},
                             {GL_FRAGMENT_SHADER, files.write("a.frag", kFragment)}};
    const ShaderProgram bad{{GL_VERTEX_SHADER, files.write("a.vert", kVertex)},
                            {GL_FRAGMENT_SHADER, files.write("bad.frag", "#version 450 core\noops\n")}};
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(good.isLinked());
    EXPECT_FALSE(bad.isLinked());
}

TEST_F(ShaderProgramGL, SettersReachTheCurrentProgram)
{
    TempFiles files;
    const ShaderProgram program{{GL_VERTEX_SHADER, files.write("a.vert", kVertex)},
                                {GL_FRAGMENT_SHADER, files.write("a.frag", kFragment)}};
    program.use();
    EXPECT_EQ(getInteger(GL_CURRENT_PROGRAM), static_cast<GLint>(program.id));
    glm::mat4 m(1.0f);
    m[3][0] = 7.0f; // column-major: the translation lives in the last column
    program.setMat4("mvp", m);
    program.setVec3("color", glm::vec3(0.25f, 0.5f, 0.75f));
    GLfloat mvp[16] = {};
    glGetUniformfv(program.id, program.getUniformLocation("mvp"), mvp);
    EXPECT_EQ(mvp[12], 7.0f);
    GLfloat color[3] = {};
    glGetUniformfv(program.id, program.getUniformLocation("color"), color);
    EXPECT_EQ(color[1], 0.5f);
}

TEST_F(ShaderProgramGL, DestructorDeletesTheProgram)
{
    GLuint id = 0;
    {
        const ShaderProgram program{{GL_VERTEX_SHADER, "shaders/line.vert"},
                                    {GL_FRAGMENT_SHADER, "shaders/line.frag"}};
        id = program.id;
        EXPECT_EQ(glIsProgram(id), GL_TRUE);
    }
    EXPECT_EQ(glIsProgram(id), GL_FALSE);
}

} // namespace
