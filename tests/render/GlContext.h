// A real OpenGL 4.5 core debug context in a hidden 4-sample window, shared by a test suite. Any
// error the driver reports fails the running test, and so does an error still pending at its end.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/Gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

class GlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static GLint getInteger(GLenum name);
    // RGB bytes of the back buffer, bottom row first.
    static std::vector<unsigned char> readPixels();

    static constexpr int kWidth = 128;
    static constexpr int kHeight = 96;
    static GLFWwindow* window;
};

// Writes a file into a fresh temporary folder and removes the folder at the end of the test.
class TempFiles {
public:
    TempFiles();
    ~TempFiles();
    std::string write(const std::string& name, const std::string& content) const;
    std::string path(const std::string& name) const { return dir + "/" + name; }

private:
    std::string dir;
};
