#version 450 core
// Arc centres: world position and size in pixels, passed on to the geometry stage, with whether
// the arc is large enough on screen to show its centre: point i is the centre of record i.
layout(location = 0) in vec3 position;
layout(location = 1) in float size;

struct ArcRecord {
    vec4 words[4];
};
layout(std430, binding = 3) readonly buffer Records { ArcRecord records[]; };

uniform mat4 mvp;
// the view's depth row and the most pixels a unit of length covers at depth 1 (camera/
// SphereOnScreen); an arc whose radius on screen is under minArcPixels shows no centre, unless
// it is the selected one (0: every arc shows it)
uniform vec4 depthRow;
uniform float pixelsPerUnit;
uniform float minArcPixels;
uniform int selectedArc;

out float pointSize;
flat out int shown;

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
    pointSize = size;
    shown = largeEnough(gl_VertexID) ? 1 : 0;
}
