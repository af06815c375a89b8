#version 450 core
// A square of the reference plane, 2 x extent grid steps wide about centre, from gl_VertexID
// alone: drawn as a strip of four vertices.
uniform mat4 mvp;
uniform vec3 centre;
uniform vec3 xAxis;
uniform vec3 yAxis;
uniform float spacing;
uniform float extent;

// the point in grid steps from centre, where the lines lie at whole numbers
out vec2 gridCoord;

const vec2 kCorners[4] = vec2[](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));

void main()
{
    gridCoord = kCorners[gl_VertexID] * extent;
    vec3 position = centre + (xAxis * gridCoord.x + yAxis * gridCoord.y) * spacing;
    gl_Position = mvp * vec4(position, 1.0);
}
