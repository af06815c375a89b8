#include "GlContext.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

GLFWwindow* GlTest::window = nullptr;

namespace {
void printGlfwError(int error, const char* description)
{
    std::fprintf(stderr, "GLFW Error %d: %s\n", error, description);
}

// Synchronous output runs this inside the failing call, so the failure lands on the test that
// made it; the driver's message names the call ("GL_INVALID_VALUE in glUseProgram(...)").
// Compile and link logs also arrive as error messages, from the shader compiler: those are
// results that the tests read, not errors of a call.
void APIENTRY failOnGlError(GLenum source, GLenum type, GLuint, GLenum, GLsizei,
                            const GLchar* message, const void*)
{
    if (source == GL_DEBUG_SOURCE_API && type == GL_DEBUG_TYPE_ERROR)
        ADD_FAILURE() << "GL error: " << message;
}
} // namespace

void GlTest::SetUpTestSuite()
{
    glfwSetErrorCallback(printGlfwError);
    if (window != nullptr)
        return;
    // a loaded shared X server has been seen to refuse a connection or a context now and then:
    // try again before failing the suite (the reason is printed either way)
    bool initialised = false;
    for (int attempt = 0; attempt < 3 && !initialised; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        initialised = glfwInit() == GLFW_TRUE;
    }
    if (!initialised)
        return;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 5);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_SAMPLES, 4);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_OPENGL_DEBUG_CONTEXT, GLFW_TRUE);
    for (int attempt = 0; attempt < 3 && window == nullptr; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        window = glfwCreateWindow(kWidth, kHeight, "render tests", nullptr, nullptr);
    }
    if (window == nullptr)
        return;
    glfwMakeContextCurrent(window);
    if (gladLoadGL(glfwGetProcAddress) == 0) {
        std::fprintf(stderr, "could not load the OpenGL entry points\n");
        glfwDestroyWindow(window);
        window = nullptr;
        return;
    }
    glEnable(GL_DEBUG_OUTPUT);
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(failOnGlError, nullptr);
}

void GlTest::TearDownTestSuite()
{
    if (window != nullptr)
        glfwDestroyWindow(window);
    window = nullptr;
    glfwTerminate();
}

void GlTest::SetUp()
{
    ASSERT_NE(window, nullptr) << "no OpenGL 4.5 core context (is DISPLAY set?)";
    glViewport(0, 0, kWidth, kHeight);
}

void GlTest::TearDown()
{
    if (window != nullptr) {
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "a GL error is still pending";
    }
}

GLint GlTest::getInteger(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

std::vector<unsigned char> GlTest::readPixels()
{
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kWidth * kHeight * 3));
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TempFiles::TempFiles()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "arcview-test-XXXXXX").string();
    dir = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

TempFiles::~TempFiles()
{
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::string TempFiles::write(const std::string& name, const std::string& content) const
{
    std::ofstream(path(name)) << content;
    return path(name);
}
