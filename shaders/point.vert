#version 450 core
// Arc centres: a square of size pixels round the world position, whatever its distance. A
// geometry stage making its two triangles costs llvmpipe's one submitting thread more than the
// point it rasterises itself.
layout(location = 0) in vec3 position;
layout(location = 1) in float size;

uniform mat4 mvp;

void main()
{
    gl_Position = mvp * vec4(position, 1.0);
    gl_PointSize = size;
}
