// One linked OpenGL program built from GLSL source files; failures are reported on standard
// output and never thrown, so a program object always exists, linked or not.
#pragma once

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>

#include <glm/glm.hpp>

#include "render/Gl.h"

// (stage type, path of its source file relative to the working directory)
using ShaderStage = std::pair<GLenum, std::string>;

// Display names of the stage types for the compile diagnostic.
extern const std::unordered_map<GLenum, const char*> shaderTypeNames;

class ShaderProgram {
public:
    // Compiles and attaches the stages in list order, then links. Needs a current context.
    ShaderProgram(std::initializer_list<ShaderStage> stages);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    // The setters act on whichever program is current: call use() first.
    void setMat4(const std::string& name, const glm::mat4& value) const;
    void setVec2(const std::string& name, const glm::vec2& value) const;
    void setVec3(const std::string& name, const glm::vec3& value) const;
    // -1, with a warning, when the program has no active uniform of that name.
    GLint getUniformLocation(const std::string& name) const;

    const GLuint id;

private:
    void compileShader(const ShaderStage& stage) const;
    static std::string readFile(const std::string& path);
    static void checkShaderErrors(GLuint shader, GLenum type);
    void link() const;
    void checkLinkErrors() const;
};
