#version 450 core
// One axis of the corner triad: a bar halfWidth pixels either side of the segment from centre
// to centre + tip (framebuffer pixels, y up), reaching halfWidth past both ends so that an axis
// seen end on still shows as a square. Six vertices from gl_VertexID, as two triangles.
uniform vec2 screenSize;
uniform vec2 centre;
uniform vec2 tip;
uniform float halfWidth;

const vec2 kCorners[6] = vec2[](vec2(0.0, -1.0), vec2(1.0, -1.0), vec2(1.0, 1.0),
                                vec2(0.0, -1.0), vec2(1.0, 1.0), vec2(0.0, 1.0));

void main()
{
    vec2 corner = kCorners[gl_VertexID];
    float len = length(tip);
    vec2 along = len > 0.0 ? tip / len : vec2(1.0, 0.0);
    vec2 across = vec2(-along.y, along.x);
    vec2 pixel = centre + along * (corner.x * (len + 2.0 * halfWidth) - halfWidth) + across * corner.y * halfWidth;
    gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
