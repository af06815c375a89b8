#include "render/ShaderProgram.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

const std::unordered_map<GLenum, const char*> shaderTypeNames = {
    {GL_VERTEX_SHADER, "VERTEX"},
    {GL_TESS_CONTROL_SHADER, "TESS_CONTROL"},
    {GL_TESS_EVALUATION_SHADER, "TESS_EVALUATION"},
    {GL_GEOMETRY_SHADER, "GEOMETRY"},
    {GL_FRAGMENT_SHADER, "FRAGMENT"},
    {GL_COMPUTE_SHADER, "COMPUTE"},
};

namespace {
constexpr GLsizei kLogSize = 512;
constexpr const char* kSeparator = "\n -- --------------------------------------------------- -- ";

// find, not operator[]: an unknown type must not grow the table
const char* stageName(GLenum type)
{
    const auto found = shaderTypeNames.find(type);
    return found == shaderTypeNames.end() ? "UNKNOWN" : found->second;
}
} // namespace

ShaderProgram::ShaderProgram(std::initializer_list<ShaderStage> stages)
    : ShaderProgram(std::vector<ShaderStage>(stages))
{
}

ShaderProgram::ShaderProgram(const std::vector<ShaderStage>& stages) : id(glCreateProgram())
{
    for (const ShaderStage& stage : stages)
        compileShader(stage);
    link();
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id); }

void ShaderProgram::use() const { glUseProgram(id); }

void ShaderProgram::setMat4(const std::string& name, const glm::mat4& value) const
{
    glUniformMatrix4fv(getUniformLocation(name), 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::setVec2(const std::string& name, const glm::vec2& value) const
{
    glUniform2fv(getUniformLocation(name), 1, glm::value_ptr(value));
}

void ShaderProgram::setVec3(const std::string& name, const glm::vec3& value) const
{
    glUniform3fv(getUniformLocation(name), 1, glm::value_ptr(value));
}

void ShaderProgram::setBool(const std::string& name, bool value) const
{
    glUniform1i(getUniformLocation(name), value ? 1 : 0);
}

GLint ShaderProgram::getUniformLocation(const std::string& name) const
{
    const GLint location = glGetUniformLocation(id, name.c_str());
    if (location == -1 && warnedUniforms.insert(name).second)
        std::cout << "Warning: uniform " << name << " does not exist in program " << id << std::endl;
    return location;
}

void ShaderProgram::compileShader(const ShaderStage& stage) const
{
    std::string shaderCode;
    try {
        shaderCode = readFile(stage.second);
    } catch (const std::runtime_error& error) {
        std::cout << error.what() << std::endl;
        return;
    }
    const char* shaderCodeCStr = shaderCode.c_str();
    const GLuint shader = glCreateShader(stage.first);
    glShaderSource(shader, 1, &shaderCodeCStr, nullptr);
    glCompileShader(shader);
    checkShaderErrors(shader, stage.first);
    glAttachShader(id, shader);
    // the program keeps the attached shader alive; it is freed with the program
    glDeleteShader(shader);
}

std::string ShaderProgram::readFile(const std::string& path)
{
    std::ifstream shaderFile(path);
    // a directory opens like a file on Linux and then reads as empty: it is no source either
    std::error_code ignored;
    if (shaderFile.fail() || std::filesystem::is_directory(path, ignored))
        throw std::runtime_error("ShaderProgram: Failed to open file: " + path);
    std::stringstream shaderStream;
    shaderStream << shaderFile.rdbuf();
    return shaderStream.str();
}

void ShaderProgram::checkShaderErrors(GLuint shader, GLenum type)
{
    GLint success = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &success);
    if (success != 0)
        return;
    char infoLog[kLogSize] = {};
    glGetShaderInfoLog(shader, kLogSize, nullptr, infoLog);
    std::cout << "ERROR::SHADER_COMPILATION_ERROR of type: " << stageName(type) << "\n"
              << infoLog << kSeparator << std::endl;
}

void ShaderProgram::link()
{
    glLinkProgram(id);
    checkLinkErrors();
}

void ShaderProgram::checkLinkErrors()
{
    GLint success = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &success);
    linked = success != 0;
    if (linked)
        return;
    char infoLog[kLogSize] = {};
    glGetProgramInfoLog(id, kLogSize, nullptr, infoLog);
    std::cout << "ERROR::PROGRAM_LINKING_ERROR: \n" << infoLog << kSeparator << std::endl;
}
