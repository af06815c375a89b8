#version 450 core
// Arc centres: world position and size in pixels, passed on to the geometry stage.
layout(location = 0) in vec3 position;
layout(location = 1) in float size;

uniform mat4 mvp;

out float pointSize;

void main()
{
    gl_Position = mvp * vec4(position, 1.0);
    pointSize = size;
}
