#version 450 core
// A point of an arc's curve, made from the arc's record: gl_VertexID says which of the points of
// its draw's line strip this is, from the start point (0) to the end point (pointCount - 1).
layout(location = 0) in vec3 center;
layout(location = 1) in vec3 xAxis;
layout(location = 2) in vec3 yAxis;
layout(location = 3) in float sweep;
layout(location = 6) in vec3 ownColor;
layout(location = 7) in uint flags;
layout(location = 8) in uint pointCount;

uniform mat4 mvp;
uniform vec3 color;
// whether an arc whose file gives it a colour is drawn in it (not for the highlight)
uniform bool ownColours;

out vec3 vertexColor;

// (sin, cos) of degrees, exact at multiples of 90: the angle is brought to within 45 of one
// first, so that the quadrant's points fall where the circle meets its axes
vec2 sinCosDegrees(float degrees)
{
    const float quarter = round(degrees / 90.0);
    const float rest = radians(degrees - quarter * 90.0);
    const vec2 sc = vec2(sin(rest), cos(rest));
    switch (int(mod(quarter, 4.0))) {
    case 1: return vec2(sc.y, -sc.x);
    case 2: return -sc;
    case 3: return vec2(-sc.y, sc.x);
    }
    return sc;
}

void main()
{
    const int segments = int(pointCount) - 1;
    // the last point is the end point itself, not the sum of the steps
    const float angle = gl_VertexID >= segments ? sweep : float(gl_VertexID) * (sweep / float(segments));
    const vec2 sc = sinCosDegrees(angle);
    gl_Position = mvp * vec4(center + sc.y * xAxis + sc.x * yAxis, 1.0);
    vertexColor = ownColours && (flags & 1u) != 0u ? ownColor : color;
}
