#version 450 core
// The grid's lines from gl_VertexID alone, drawn as GL_LINES: 2 x extent + 1 lines across each
// axis of the plane, one grid step apart about centre, each in kPieces pieces so that they fade
// towards the square's rim and where they crowd together on screen. A piece faded out at both
// ends is moved past the far plane: the rasteriser then never visits its pixels.
uniform mat4 mvp;
uniform vec3 centre;
uniform vec3 xAxis;
uniform vec3 yAxis;
uniform float spacing;
uniform float extent;
// centre's own step numbers modulo 10, so that the tenth lines stay where they belong
uniform vec2 majorPhase;
uniform vec2 screenSize;

out float alpha;

const int kPieces = 16;

// framebuffer pixels between two points of the plane, or a long way where either lies behind the eye
float pixelsApart(vec4 a, vec4 b)
{
    if (a.w <= 0.0 || b.w <= 0.0)
        return 1e6;
    return length((b.xy / b.w - a.xy / a.w) * 0.5 * screenSize);
}

vec3 planePoint(vec2 gridCoord)
{
    return centre + (xAxis * gridCoord.x + yAxis * gridCoord.y) * spacing;
}

// how strongly a line shows at gridCoord: toNext leads to the next line of its kind
float alphaAt(vec2 gridCoord, vec3 toNext, float strength)
{
    vec3 position = planePoint(gridCoord);
    // lines fewer than four pixels apart would only tint the plane
    float crowding = smoothstep(2.0, 4.0, pixelsApart(mvp * vec4(position, 1.0), mvp * vec4(position + toNext, 1.0)));
    float fade = 1.0 - smoothstep(0.4, 1.0, length(gridCoord) / extent);
    return strength * fade * crowding;
}

void main()
{
    int steps = int(extent);
    int lines = 2 * steps + 1;
    int segment = gl_VertexID / 2;
    int piece = segment % kPieces;
    int line = segment / kPieces;
    bool acrossX = line < lines;
    int step = line % lines - steps;
    int phase = int(round(acrossX ? majorPhase.x : majorPhase.y));
    bool major = ((step + phase) % 10 + 10) % 10 == 0;
    vec3 toNext = (acrossX ? xAxis : yAxis) * spacing * (major ? 10.0 : 1.0);
    float strength = major ? 0.7 : 0.35;

    vec2 ends[2];
    float alphas[2];
    for (int end = 0; end < 2; ++end) {
        float along = (float(piece + end) / float(kPieces) * 2.0 - 1.0) * extent;
        ends[end] = acrossX ? vec2(float(step), along) : vec2(along, float(step));
        alphas[end] = alphaAt(ends[end], toNext, strength);
    }
    int end = gl_VertexID % 2;
    alpha = alphas[end];
    gl_Position = mvp * vec4(planePoint(ends[end]), 1.0);
    if (alphas[0] <= 0.0 && alphas[1] <= 0.0)
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
}
