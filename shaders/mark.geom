#version 450 core
// A start becomes a hollow square around its point, an end an arrowhead whose tip is its point,
// pointing the way the arc runs on screen; both of a size in pixels, whatever their distance.
layout(points) in;
layout(triangle_strip, max_vertices = 10) out;

in vec4 tangentClip[];
in vec3 markColor[];

out vec3 fragmentColor;

uniform vec2 screenSize;

const float kSquareSide = 9.0;
const float kOutline = 1.0;
const float kArrowLength = 12.0;
const float kArrowWidth = 9.0;

// the clip position pixels away on screen: a pixel is 2 / screenSize in NDC, times w in clip space
vec4 offsetBy(vec4 point, vec2 pixels)
{
    return point + vec4(pixels * 2.0 / screenSize * point.w, 0.0, 0.0);
}

void emitHollowSquare(vec4 center)
{
    const vec2 corners[4] = vec2[](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1));
    const float outer = kSquareSide / 2.0;
    const float inner = outer - kOutline;
    // one strip round the ring, back to the first corner
    for (int i = 0; i <= 4; ++i) {
        gl_Position = offsetBy(center, corners[i % 4] * outer);
        fragmentColor = markColor[0];
        EmitVertex();
        gl_Position = offsetBy(center, corners[i % 4] * inner);
        fragmentColor = markColor[0];
        EmitVertex();
    }
    EndPrimitive();
}

void emitArrowhead(vec4 tip, vec4 tangent)
{
    // the derivative of the NDC position along the tangent, in pixels: exact where a finite
    // step along it could cross the eye
    const vec2 screenRate = (tangent.xy * tip.w - tip.xy * tangent.w) / (tip.w * tip.w) * screenSize / 2.0;
    // what a unit length across the view would cover, for scale
    const float acrossRate = length(tangent) / tip.w * max(screenSize.x, screenSize.y) / 2.0;
    // a tangent straight at the eye has no direction on screen: no arrowhead, rather than
    // one of rounding noise (the comparison is false for not-a-number too)
    if (!(length(screenRate) > 1e-4 * acrossRate))
        return;
    const vec2 forward = normalize(screenRate);
    const vec2 side = vec2(-forward.y, forward.x) * (kArrowWidth / 2.0);
    const vec2 back = -forward * kArrowLength;
    gl_Position = tip;
    fragmentColor = markColor[0];
    EmitVertex();
    gl_Position = offsetBy(tip, back + side);
    fragmentColor = markColor[0];
    EmitVertex();
    gl_Position = offsetBy(tip, back - side);
    fragmentColor = markColor[0];
    EmitVertex();
    EndPrimitive();
}

void main()
{
    const vec4 point = gl_in[0].gl_Position;
    // behind the eye nothing shows; w <= 0 would also turn the arrow round
    if (!(point.w > 0.0))
        return;
    // a start's tangent is zero, and stays exactly zero through the matrix
    if (tangentClip[0] == vec4(0.0))
        emitHollowSquare(point);
    else
        emitArrowhead(point, tangentClip[0]);
}
