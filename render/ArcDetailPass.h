// The arcs' detail chosen on the GPU: a compute pass over every arc's bounding sphere writes
// the counts of the indirect draw commands in place, by the rule of render/ArcDetail.h, so that
// nothing per arc crosses to or from the CPU when the view changes. Owns its program and its two
// storage buffers.
#pragma once

#include <vector>

#include "render/ArcDetail.h"
#include "render/ShaderProgram.h"

class ArcDetailPass {
public:
    // Needs a current context; the buffers are made at the first upload.
    explicit ArcDetailPass(const std::vector<ShaderStage>& compute);
    ~ArcDetailPass();
    ArcDetailPass(const ArcDetailPass&) = delete;
    ArcDetailPass& operator=(const ArcDetailPass&) = delete;

    // Whether the pass can run; a program that did not link has been reported.
    bool usable() const { return program.isLinked(); }
    // Replaces every sphere, or those from first on (which must lie within those uploaded).
    void upload(const std::vector<ArcSphere>& spheres);
    void update(std::size_t first, const std::vector<ArcSphere>& spheres);
    // Sets the count of each of the first size() commands of commandBuffer (glMultiDrawArrays-
    // Indirect's layout) for the view measured, and makes the writes visible to the draws that
    // follow.
    void run(const DetailMeasures& measures, GLuint commandBuffer);
    std::size_t size() const { return count; }

private:
    ShaderProgram program;
    GLuint spheres = 0;
    GLuint turns = 0;
    std::size_t count = 0;
};
