// The one way into OpenGL for render/ and app/: glad owns the declarations, so GLFW must not.
#pragma once

#include <glad/gl.h>
