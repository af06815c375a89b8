#include "render/MultisampleTarget.h"

#include <algorithm>
#include <cstdio>

namespace {
// One triangle over the whole viewport.
constexpr const char* kResolveVertex = R"(#version 450 core
void main()
{
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The kSamples samples are summed one after another and then scaled, in the order the driver's
// own resolve of a window uses, so that every rounding comes out the same. The target's rows run
// top first; the back buffer counts from the bottom.
constexpr const char* kResolveFragment = R"(#version 450 core
layout(binding = 0) uniform sampler2DMS picture;
out vec4 fragColor;
void main()
{
    ivec2 texel = ivec2(gl_FragCoord.x, textureSize(picture).y - 1 - int(gl_FragCoord.y));
    vec4 sum = texelFetch(picture, texel, 0);
    for (int i = 1; i < 4; ++i)
        sum += texelFetch(picture, texel, i);
    fragColor = sum * 0.25;
}
)";

GLuint compileStage(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Its sources are part of the program, so a failure here is the driver's: say so once.
GLuint linkResolveProgram()
{
    const GLuint program = glCreateProgram();
    const GLuint vertex = compileStage(GL_VERTEX_SHADER, kResolveVertex);
    const GLuint fragment = compileStage(GL_FRAGMENT_SHADER, kResolveFragment);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[512] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        std::fprintf(stderr, "arcview: the driver cannot build the picture's resolve: %s\n", log);
    }
    return program;
}
} // namespace

MultisampleTarget::MultisampleTarget() : program(linkResolveProgram())
{
    glCreateVertexArrays(1, &emptyVertexArray);
}

MultisampleTarget::~MultisampleTarget()
{
    release();
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteProgram(program);
}

void MultisampleTarget::bind(int newWidth, int newHeight)
{
    newWidth = std::max(newWidth, 1);
    newHeight = std::max(newHeight, 1);
    if (framebuffer == 0 || newWidth != width || newHeight != height)
        allocate(newWidth, newHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
}

void MultisampleTarget::resolve(GLuint destination) const
{
    glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(program);
    glBindTextureUnit(0, colour);
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    if (depthTest == GL_TRUE)
        glEnable(GL_DEPTH_TEST);
}

void MultisampleTarget::keep()
{
    if (kept == 0) {
        glCreateTextures(GL_TEXTURE_2D_MULTISAMPLE, 1, &kept);
        glTextureStorage2DMultisample(kept, kSamples, GL_RGBA8, width, height, GL_TRUE);
    }
    glCopyImageSubData(colour, GL_TEXTURE_2D_MULTISAMPLE, 0, 0, 0, 0, kept, GL_TEXTURE_2D_MULTISAMPLE, 0, 0, 0, 0,
                       width, height, 1);
    keptValid = true;
}

bool MultisampleTarget::restoreKept()
{
    if (!keptValid)
        return false;
    glCopyImageSubData(kept, GL_TEXTURE_2D_MULTISAMPLE, 0, 0, 0, 0, colour, GL_TEXTURE_2D_MULTISAMPLE, 0, 0, 0, 0,
                       width, height, 1);
    return true;
}

void MultisampleTarget::allocate(int newWidth, int newHeight)
{
    release();
    width = newWidth;
    height = newHeight;
    glCreateTextures(GL_TEXTURE_2D_MULTISAMPLE, 1, &colour);
    glTextureStorage2DMultisample(colour, kSamples, GL_RGBA8, width, height, GL_TRUE);
    glCreateRenderbuffers(1, &depthStencil);
    glNamedRenderbufferStorageMultisample(depthStencil, kSamples, GL_DEPTH24_STENCIL8, width, height);
    glCreateFramebuffers(1, &framebuffer);
    glNamedFramebufferTexture(framebuffer, GL_COLOR_ATTACHMENT0, colour, 0);
    glNamedFramebufferRenderbuffer(framebuffer, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
}

void MultisampleTarget::release()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
    glDeleteTextures(1, &colour);
    glDeleteTextures(1, &kept);
    framebuffer = depthStencil = colour = kept = 0;
    keptValid = false;
}
