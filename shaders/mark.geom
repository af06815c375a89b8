#version 450 core
// A start becomes a hollow square around its point, an end an arrowhead whose tip is its point,
// pointing the way the arc runs on screen; both of a size in pixels, whatever their distance.
// The square is a ring of eight triangles, or with squaresHollowedLater two triangles whose
// inside shaders/mark_outline.frag drops: each triangle costs llvmpipe's submitting thread as
// much as a line of the scene.
layout(points) in;
layout(triangle_strip, max_vertices = 10) out;

in vec4 tangentClip[];
in vec3 markColor[];

out vec3 fragmentColor;
// at a start drawn as two triangles, where on its square a vertex lies, in pixels from its
// point; elsewhere 0
out vec2 squarePixels;
// 1 at a start drawn as two triangles, 0 elsewhere
flat out float hollow;

uniform vec2 screenSize;
uniform bool squaresHollowedLater;

const float kSquareSide = 9.0;
const float kOutline = 1.0;
const float kArrowLength = 12.0;
const float kArrowWidth = 9.0;

// the clip position pixels away on screen: a pixel is 2 / screenSize in NDC, times w in clip space
vec4 offsetBy(vec4 point, vec2 pixels)
{
    return point + vec4(pixels * 2.0 / screenSize * point.w, 0.0, 0.0);
}

void emitVertex(vec4 position, vec2 onSquare, float hollowed)
{
    gl_Position = position;
    fragmentColor = markColor[0];
    squarePixels = onSquare;
    hollow = hollowed;
    EmitVertex();
}

void emitRing(vec4 center)
{
    const vec2 corners[4] = vec2[](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1));
    const float outer = kSquareSide / 2.0;
    const float inner = outer - kOutline;
    // one strip round the ring, back to the first corner
    for (int i = 0; i <= 4; ++i) {
        emitVertex(offsetBy(center, corners[i % 4] * outer), vec2(0.0), 0.0);
        emitVertex(offsetBy(center, corners[i % 4] * inner), vec2(0.0), 0.0);
    }
    EndPrimitive();
}

void emitSquare(vec4 center)
{
    const vec2 corners[4] = vec2[](vec2(-1, -1), vec2(1, -1), vec2(-1, 1), vec2(1, 1));
    for (int i = 0; i < 4; ++i) {
        const vec2 pixels = corners[i] * (kSquareSide / 2.0);
        emitVertex(offsetBy(center, pixels), pixels, 1.0);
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
    emitVertex(tip, vec2(0.0), 0.0);
    emitVertex(offsetBy(tip, back + side), vec2(0.0), 0.0);
    emitVertex(offsetBy(tip, back - side), vec2(0.0), 0.0);
    EndPrimitive();
}

void main()
{
    const vec4 point = gl_in[0].gl_Position;
    // behind the eye nothing shows; w <= 0 would also turn the arrow round
    if (!(point.w > 0.0))
        return;
    // a start's tangent is zero, and stays exactly zero through the matrix
    if (tangentClip[0] != vec4(0.0))
        emitArrowhead(point, tangentClip[0]);
    else if (squaresHollowedLater)
        emitSquare(point);
    else
        emitRing(point);
}
