#version 450 core
// Every arc's curve as plain line vertices, made from its record: segment j of arc i is
// vertices first + 2 j and first + 2 j + 1 of its draw command (shaders/curve_starts.comp),
// from point j to point j + 1 of the arc's count / 2 segments, point 0 at the start and the
// last the end point itself.
// render/ComputeGroups.h says why so many
layout(local_size_x = 1024) in;

// render/ArcRecords.h: centre, the two axes, sweep, the rectangle, and in the last word the
// colour's three bytes and the flags
struct ArcRecord {
    vec4 words[4];
};
layout(std430, binding = 0) readonly buffer Records { ArcRecord records[]; };
// glDrawArraysIndirect's commands, one an arc: vertices, instances, first vertex, 0
layout(std430, binding = 1) readonly buffer Lines { uint lines[]; };
// the colour word is the file's colour with the alpha's high four bits set, or 0 where the arc
// has none; the alpha's low four bits are set for an arc a query leaves out (faintBits)
struct CurveVertex {
    float x, y, z;
    uint colour;
};
layout(std430, binding = 2) writeonly buffer Vertices { CurveVertex vertices[]; };

uniform uint arcCount;
// bit i for arc i: a query leaves it out
uniform bool faintArcs;
layout(std430, binding = 5) readonly buffer Faint { uint faintBits[]; };
// each arc's rise along its normal from start to end, bound only for a scene with helices
uniform bool helices;
layout(std430, binding = 6) readonly buffer Rises { float rises[]; };

const uint kOwnColour = 1u;

// shaders/degrees.glsl: (sin, cos) of degrees, exact where the circle meets its axes
vec2 sinCosDegrees(float degrees);

void put(uint at, vec3 point, uint colour)
{
    vertices[at] = CurveVertex(point.x, point.y, point.z, colour);
}

void main()
{
    const uint arc = gl_GlobalInvocationID.x;
    if (arc >= arcCount)
        return;
    const uint first = lines[4u * arc + 2u] / 2u;
    const uint segments = lines[4u * arc] / 2u;
    const vec4 words[4] = records[arc].words;
    const vec3 center = words[0].xyz;
    const vec3 xAxis = vec3(words[0].w, words[1].xy);
    const vec3 yAxis = vec3(words[1].zw, words[2].x);
    const float sweep = words[2].y;
    const uint bytes = floatBitsToUint(words[3].w);
    uint colour = ((bytes >> 24u) & kOwnColour) != 0u ? (bytes & 0xffffffu) | 0xf0000000u : 0u;
    if (faintArcs && ((faintBits[arc / 32u] >> (arc % 32u)) & 1u) != 0u)
        colour |= 0x0f000000u;
    // the axes are square and of one length: their cross product is the normal times it squared
    const float squared = dot(xAxis, xAxis);
    const vec3 climb = helices && squared > 0.0 ? cross(xAxis, yAxis) * (rises[arc] / squared) : vec3(0.0);
    for (uint k = 0u; k <= segments && segments > 0u; ++k) {
        // the last point is the end point itself, not the sum of the steps
        const float angle = k == segments ? sweep : float(k) * (sweep / float(segments));
        const vec2 sc = sinCosDegrees(angle);
        // at the end the share is exactly 1: the last point climbs the whole rise
        const vec3 point = center + sc.y * xAxis + sc.x * yAxis + climb * (angle / sweep);
        if (k > 0u)
            put(2u * (first + k) - 1u, point, colour);
        if (k < segments)
            put(2u * (first + k), point, colour);
    }
}
