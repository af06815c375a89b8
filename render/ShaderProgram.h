// One linked OpenGL program built from GLSL source files; failures are reported on standard
// output and never thrown, so a program object always exists, linked or not.
#pragma once

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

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
    explicit ShaderProgram(const std::vector<ShaderStage>& stages);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    // The setters act on whichever program is current: call use() first.
    void setMat4(const std::string& name, const glm::mat4& value) const;
    void setVec2(const std::string& name, const glm::vec2& value) const;
    void setVec3(const std::string& name, const glm::vec3& value) const;
    void setBool(const std::string& name, bool value) const;
    // -1 when the program has no active uniform of that name; the first such call for each
    // name prints a warning.
    GLint getUniformLocation(const std::string& name) const;
    // Whether the program linked. An unlinked program must not be made current or asked for
    // uniforms: both are GL errors.
    bool isLinked() const { return linked; }

    const GLuint id;

private:
    void compileShader(const ShaderStage& stage) const;
    static std::string readFile(const std::string& path);
    static void checkShaderErrors(GLuint shader, GLenum type);
    void link();
    void checkLinkErrors();

    bool linked = false;
    // a lookup repeats every frame: one warning per name says all there is to say
    mutable std::unordered_set<std::string> warnedUniforms;
};
