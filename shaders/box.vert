#version 450 core
// A corner of an arc's rectangle, made from the arc's record: vertices 0 to 7 are the outline's
// four lines 0-1, 1-2, 2-3 and 3-0, the corners given in the plane of the arc's two axes: a
// corner, the edge to the next, and the height across it.
layout(location = 0) in vec3 center;
layout(location = 1) in vec3 xAxis;
layout(location = 2) in vec3 yAxis;
layout(location = 4) in vec4 boxCornerAndEdge1;
layout(location = 5) in float boxHeight;

uniform mat4 mvp;
uniform vec3 color;

out vec3 vertexColor;

void main()
{
    const int corner = ((gl_VertexID + 1) / 2) % 4;
    const vec2 edge1 = boxCornerAndEdge1.zw;
    const float width = length(edge1);
    const vec2 edge3 = width > 0.0 ? vec2(-edge1.y, edge1.x) * (boxHeight / width) : vec2(0.0);
    vec2 plane = boxCornerAndEdge1.xy;
    if (corner == 1 || corner == 2)
        plane += edge1;
    if (corner == 2 || corner == 3)
        plane += edge3;
    gl_Position = mvp * vec4(center + plane.x * xAxis + plane.y * yAxis, 1.0);
    vertexColor = color;
}
