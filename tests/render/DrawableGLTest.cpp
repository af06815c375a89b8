/*
 * Checks the drawables against a live GL context by reading back what they left there: buffer
 * contents, attribute layout, bindings and whether object names still exist. The small query
 * helpers read whatever vertex array or buffer is bound at that moment, so the tests rely on
 * update() leaving its own objects bound. One test instead swaps loader entry points for counters,
 * to show that drawables never given data stay silent. The size lookup at the end needs no
 * context.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GlContext.h"
#include "render/ArcBuffer.h"
#include "render/LineDrawable.h"
#include "render/PointDrawable.h"
#include "render/VertexAttribute.h"
#include "render/VertexlessProgram.h"

namespace {

using DrawableGL = GlTest;

int glCalls = 0;
void APIENTRY countDelete(GLsizei, const GLuint*) { ++glCalls; }
void APIENTRY countBind(GLuint) { ++glCalls; }
void APIENTRY countDraw(GLenum, GLint, GLsizei) { ++glCalls; }

// Swaps a few loader entry points for counters while it lives.
class GlCallCounter {
public:
    // The real entry points are saved in the initializers, before the body overwrites them, so the
    // loader must already have filled them in.
    GlCallCounter()
        : deleteArrays(glad_glDeleteVertexArrays), deleteBuffers(glad_glDeleteBuffers),
          bindArray(glad_glBindVertexArray), drawArrays(glad_glDrawArrays)
    {
        glCalls = 0;
        glad_glDeleteVertexArrays = countDelete;
        glad_glDeleteBuffers = countDelete;
        glad_glBindVertexArray = countBind;
        glad_glDrawArrays = countDraw;
    }
    // Without this, later tests in the same process would go on calling the counters instead of
    // GL.
    ~GlCallCounter()
    {
        glad_glDeleteVertexArrays = deleteArrays;
        glad_glDeleteBuffers = deleteBuffers;
        glad_glBindVertexArray = bindArray;
        glad_glDrawArrays = drawArrays;
    }

private:
    PFNGLDELETEVERTEXARRAYSPROC deleteArrays;
    PFNGLDELETEBUFFERSPROC deleteBuffers;
    PFNGLBINDVERTEXARRAYPROC bindArray;
    PFNGLDRAWARRAYSPROC drawArrays;
};

// The length comes from GL, not from the drawable: a store of 48 bytes gives 12 floats, an empty
// one an empty vector. Leaves vbo bound to GL_ARRAY_BUFFER.
std::vector<float> bufferContents(GLuint vbo)
{
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    GLint bytes = 0;
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    std::vector<float> floats(static_cast<std::size_t>(bytes) / sizeof(float));
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, bytes, floats.data());
    return floats;
}

// Answers for the vertex array bound now, so call it before a draw unbinds it.
GLint attribute(GLuint index, GLenum name)
{
    GLint value = 0;
    glGetVertexAttribiv(index, name, &value);
    return value;
}

std::uintptr_t attributeOffset(GLuint index)
{
    void* pointer = nullptr;
    glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
    return reinterpret_cast<std::uintptr_t>(pointer);
}

TEST_F(DrawableGL, LineUpdateCreatesOnceAndUploadsTwelveByteVertices)
{
    LineDrawable drawable;
    drawable.update({Line({1, 2, 3}, {4, 5, 6}), Line({7, 8, 9}, {10, 11, 12})});
    const GLuint vao = drawable.vao, vbo = drawable.vbo;
    ASSERT_NE(vao, 0u);
    ASSERT_NE(vbo, 0u);
    EXPECT_EQ(drawable.vertexCount, 4u);
    // Both bindings are checked before bufferContents runs, since that binds the buffer itself and
    // would hide a missing bind.
    EXPECT_EQ(getInteger(GL_VERTEX_ARRAY_BINDING), static_cast<GLint>(vao));
    EXPECT_EQ(getInteger(GL_ARRAY_BUFFER_BINDING), static_cast<GLint>(vbo));
    EXPECT_EQ(attribute(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_TRUE);
    EXPECT_EQ(attribute(0, GL_VERTEX_ATTRIB_ARRAY_SIZE), 3);
    EXPECT_EQ(attribute(0, GL_VERTEX_ATTRIB_ARRAY_STRIDE), 12);
    EXPECT_EQ(attribute(0, GL_VERTEX_ATTRIB_ARRAY_TYPE), GL_FLOAT);
    EXPECT_EQ(attributeOffset(0), 0u);
    EXPECT_EQ(bufferContents(vbo), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    // A shorter list must reuse both names and shrink the store: one line is 2 vertices of 3
    // floats, so 6 remain of the former 12.
    drawable.update({Line({0, 0, 0}, {1, 1, 1})});
    EXPECT_EQ(drawable.vao, vao);
    EXPECT_EQ(drawable.vbo, vbo);
    EXPECT_EQ(drawable.vertexCount, 2u);
    EXPECT_EQ(bufferContents(vbo).size(), 6u);

    drawable.draw();
    EXPECT_EQ(getInteger(GL_VERTEX_ARRAY_BINDING), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(DrawableGL, PointUpdateUploadsSixteenByteVerticesWithTheSizeAtTwelve)
{
    PointDrawable drawable;
    drawable.update({Point({1, 2, 3}), Point({-1, -2, -3})});
    EXPECT_EQ(drawable.vertexCount, 2u);
    EXPECT_EQ(attribute(0, GL_VERTEX_ATTRIB_ARRAY_STRIDE), 16);
    EXPECT_EQ(attribute(1, GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_TRUE);
    EXPECT_EQ(attribute(1, GL_VERTEX_ATTRIB_ARRAY_SIZE), 1);
    EXPECT_EQ(attribute(1, GL_VERTEX_ATTRIB_ARRAY_STRIDE), 16);
    EXPECT_EQ(attributeOffset(0), 0u);
    EXPECT_EQ(attributeOffset(1), 12u);
    // Neither point is given a size here, so the 6 ending each group of four floats is the default
    // one.
    EXPECT_EQ(bufferContents(drawable.vbo), (std::vector<float>{1, 2, 3, 6, -1, -2, -3, 6}));
}

TEST_F(DrawableGL, DestructorDeletesBothObjects)
{
    // The names are copied out because the drawable that holds them is gone when they are checked
    // again.
    GLuint vao = 0, vbo = 0;
    {
        LineDrawable lines;
        lines.update({Line({0, 0, 0}, {1, 0, 0})});
        vao = lines.vao;
        vbo = lines.vbo;
        EXPECT_EQ(glIsVertexArray(vao), GL_TRUE);
        EXPECT_EQ(glIsBuffer(vbo), GL_TRUE);
    }
    EXPECT_EQ(glIsVertexArray(vao), GL_FALSE);
    EXPECT_EQ(glIsBuffer(vbo), GL_FALSE);
}

TEST_F(DrawableGL, NeverUpdatedDrawablesMakeNoGlCalls)
{
    // Declared outside the inner block so that the drawables' destructors also run while the
    // counters are in place.
    GlCallCounter counter;
    {
        LineDrawable lines;
        PointDrawable points;
        ArcBuffer arcs;
        lines.draw();
        points.draw();
        EXPECT_TRUE(arcs.readCommands().empty());
    }
    EXPECT_EQ(glCalls, 0);
}

TEST_F(DrawableGL, EmptyListGivesAnEmptyStoreAndDrawsNothing)
{
    LineDrawable drawable;
    // Filled first, so that the empty update has an old store and an old vertex count to replace.
    drawable.update({Line({0, 0, 0}, {1, 0, 0})});
    drawable.update({});
    EXPECT_EQ(drawable.vertexCount, 0u);
    EXPECT_TRUE(bufferContents(drawable.vbo).empty());
    drawable.draw();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The grid and the triad draw from gl_VertexID alone: their vertex array must hold no buffer or
// attribute that a draw would read, must not be left bound for the next drawable's setup, and
// goes with its owner.
TEST_F(DrawableGL, AVertexlessProgramDrawsFromAnEmptyVertexArrayItDeletes)
{
    GLuint vao = 0;
    {
        const VertexlessProgram bars({{GL_VERTEX_SHADER, "shaders/triad.vert"}, {GL_FRAGMENT_SHADER, "shaders/triad.frag"}});
        ASSERT_TRUE(bars.usable());
        vao = bars.vertexArrayName();
        ASSERT_EQ(glIsVertexArray(vao), GL_TRUE);
        // Starting from -1 keeps a query that writes nothing from passing as the expected zero.
        GLint elements = -1, enabled = -1;
        glGetVertexArrayiv(vao, GL_ELEMENT_ARRAY_BUFFER_BINDING, &elements);
        glGetVertexArrayIndexediv(vao, 0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(elements, 0);
        EXPECT_EQ(enabled, GL_FALSE);
        bars.use();
        bars.draw(GL_TRIANGLES, 6);
        EXPECT_EQ(getInteger(GL_VERTEX_ARRAY_BINDING), 0);
        EXPECT_EQ(bars.vertexArrayName(), vao) << "made once, not per draw";
    }
    EXPECT_EQ(glIsVertexArray(vao), GL_FALSE);
    // A shader path that cannot be read must show in usable(), not as an exception from the
    // constructor.
    const VertexlessProgram missing({{GL_VERTEX_SHADER, "shaders/no-such.vert"}});
    EXPECT_FALSE(missing.usable());
}

TEST(VertexAttribute, SizeOfGlType)
{
    EXPECT_EQ(sizeOfGLType(GL_INT), 4u);
    EXPECT_EQ(sizeOfGLType(GL_UNSIGNED_INT), 4u);
    EXPECT_EQ(sizeOfGLType(GL_FLOAT), 4u);
    // Zero marks a type the lookup does not handle, not a real size: a double takes 8 bytes.
    EXPECT_EQ(sizeOfGLType(GL_DOUBLE), 0u);
    EXPECT_EQ(sizeOfGLType(GL_UNSIGNED_BYTE), 0u);
}

} // namespace
