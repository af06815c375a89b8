#include "render/ArcDetailPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "render/ComputeGroups.h"

namespace {

void pack(const std::vector<ArcSphere>& from, std::vector<glm::vec4>& spheres, std::vector<float>& turns)
{
    spheres.reserve(from.size());
    turns.reserve(from.size());
    for (const ArcSphere& sphere : from) {
        spheres.emplace_back(sphere.centre, sphere.radius);
        turns.push_back(sphere.turns);
    }
}

template <class T>
GLsizeiptr bytesOf(const std::vector<T>& items)
{
    return static_cast<GLsizeiptr>(items.size() * sizeof(T));
}
} // namespace

ArcDetailPass::ArcDetailPass(const std::vector<ShaderStage>& compute) : program(compute) {}

ArcDetailPass::~ArcDetailPass()
{
    if (spheres != 0)
        glDeleteBuffers(1, &spheres);
    if (turns != 0)
        glDeleteBuffers(1, &turns);
}

void ArcDetailPass::upload(const std::vector<ArcSphere>& from)
{
    if (spheres == 0) {
        glCreateBuffers(1, &spheres);
        glCreateBuffers(1, &turns);
    }
    std::vector<glm::vec4> packedSpheres;
    std::vector<float> packedTurns;
    pack(from, packedSpheres, packedTurns);
    // a buffer of no bytes cannot be bound as storage: keep one element
    packedSpheres.resize(std::max<std::size_t>(packedSpheres.size(), 1));
    packedTurns.resize(std::max<std::size_t>(packedTurns.size(), 1));
    glNamedBufferData(spheres, bytesOf(packedSpheres), packedSpheres.data(), GL_STATIC_DRAW);
    glNamedBufferData(turns, bytesOf(packedTurns), packedTurns.data(), GL_STATIC_DRAW);
    count = from.size();
}

void ArcDetailPass::update(std::size_t first, const std::vector<ArcSphere>& from)
{
    std::vector<glm::vec4> packedSpheres;
    std::vector<float> packedTurns;
    pack(from, packedSpheres, packedTurns);
    glNamedBufferSubData(spheres, static_cast<GLintptr>(first * sizeof(glm::vec4)), bytesOf(packedSpheres),
                         packedSpheres.data());
    glNamedBufferSubData(turns, static_cast<GLintptr>(first * sizeof(float)), bytesOf(packedTurns),
                         packedTurns.data());
}

void ArcDetailPass::run(const DetailMeasures& m, GLuint commandBuffer)
{
    if (count == 0 || !usable())
        return;
    program.use();
    glUniform1ui(program.getUniformLocation("arcCount"), static_cast<GLuint>(count));
    glUniform4fv(program.getUniformLocation("planes"), 6, glm::value_ptr(m.planes[0]));
    glUniform4fv(program.getUniformLocation("depthRow"), 1, glm::value_ptr(m.depthRow));
    glUniform1f(program.getUniformLocation("pixelsPerUnit"), m.pixelsPerUnit);
    glUniform1f(program.getUniformLocation("perRootPixel"), m.perRootPixel);
    glUniform1f(program.getUniformLocation("fullTurnCap"), m.fullTurnCap);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, spheres);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, turns);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 2, commandBuffer);
    glDispatchCompute(groupsFor(count), 1, 1);
    // the curves' starts pass reads the counts as storage
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT);
}
