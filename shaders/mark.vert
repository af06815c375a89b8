#version 450 core
// Arc end marks: position, and the unit tangent at an end (zero at a start), on to the geometry
// stage in clip space, with the mark's colour: the arc's own, from its record, where it has one;
// and whether the arc is large enough on screen to show its marks.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 direction;

// the scene's arc records (render/ArcRecords.h), two marks an arc in their order; the last
// word holds the colour's three bytes and the flags
struct ArcRecord {
    vec4 words[4];
};
layout(std430, binding = 3) readonly buffer Records { ArcRecord records[]; };

uniform mat4 mvp;
uniform vec3 color;
// whether the records are bound, and an arc whose file gives it a colour takes it
uniform bool ownColours;
// the view's depth row and the most pixels a unit of length covers at depth 1 (camera/
// SphereOnScreen); an arc whose radius on screen is under minArcPixels shows no marks, unless it
// is the selected one (0: every arc shows them)
uniform vec4 depthRow;
uniform float pixelsPerUnit;
uniform float minArcPixels;
uniform int selectedArc;

// how the clip position changes per unit of length along the tangent
out vec4 tangentClip;
out vec3 markColor;
flat out int shown;

const uint kOwnColour = 1u;

bool largeEnough(int arc)
{
    if (!(minArcPixels > 0.0) || arc == selectedArc)
        return true;
    const vec4 words[4] = records[arc].words;
    const float radius = length(vec3(words[0].w, words[1].xy));
    const float nearest = dot(depthRow, vec4(words[0].xyz, 1.0)) - radius;
    return !(nearest > 0.0) || radius * pixelsPerUnit >= minArcPixels * nearest;
}

void main()
{
    gl_Position = mvp * vec4(position, 1.0);
    tangentClip = mvp * vec4(direction, 0.0);
    markColor = color;
    shown = largeEnough(gl_VertexID / 2) ? 1 : 0;
    if (ownColours) {
        const uint bytes = floatBitsToUint(records[gl_VertexID / 2].words[3].w);
        if (((bytes >> 24u) & kOwnColour) != 0u)
            markColor = unpackUnorm4x8(bytes).rgb;
    }
}
