// The vertex array and buffer pair that each drawable owns, and what every drawable does with it.
#pragma once

#include <vector>

#include "render/Gl.h"

// Creates whichever of the two objects does not exist yet (name 0); existing ones are kept.
void createVertexObjects(GLuint& vao, GLuint& vbo);

// Replaces the buffer's whole data store; leaves vao and vbo bound for the attribute setup.
void uploadVertices(GLuint vao, GLuint vbo, const std::vector<float>& vertices);

// Draws count vertices and unbinds the vertex array. Before the first upload (vao 0) there is
// nothing to draw, and no call is made.
void drawVertices(GLuint vao, GLenum mode, GLuint count);

// Deletes whichever of the two exists and sets its name back to 0.
void deleteVertexObjects(GLuint& vao, GLuint& vbo);
