#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "GlContext.h"

namespace {

using GlContext = GlTest;

TEST_F(GlContext, IsADebugContextThatFailsTheTestOnAnErrorNamingTheCall)
{
    EXPECT_NE(getInteger(GL_CONTEXT_FLAGS) & GL_CONTEXT_FLAG_DEBUG_BIT, 0);
    EXPECT_NONFATAL_FAILURE(glUseProgram(12345u), "glUseProgram");
    // the error flag is set too; take it so that the tear-down check passes
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_VALUE));
}

} // namespace
