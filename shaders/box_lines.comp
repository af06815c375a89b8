#version 450 core
// The rectangles of arcs [firstArc, firstArc + arcCount) as plain line vertices, made from their
// records: vertices 8 i to 8 i + 7 are arc i's four lines 0-1, 1-2, 2-3 and 3-0, the corners
// given in the plane of the arc's two axes: a corner, the edge to the next, and the height
// across it.
// render/ComputeGroups.h says why so many
layout(local_size_x = 1024) in;

struct ArcRecord {
    vec4 words[4];
};
layout(std430, binding = 0) readonly buffer Records { ArcRecord records[]; };
struct BoxVertex {
    float x, y, z;
};
layout(std430, binding = 1) writeonly buffer Vertices { BoxVertex vertices[]; };

uniform uint firstArc;
uniform uint arcCount;

void main()
{
    if (gl_GlobalInvocationID.x >= arcCount)
        return;
    const uint arc = firstArc + gl_GlobalInvocationID.x;
    const vec4 words[4] = records[arc].words;
    const vec3 center = words[0].xyz;
    const vec3 xAxis = vec3(words[0].w, words[1].xy);
    const vec3 yAxis = vec3(words[1].zw, words[2].x);
    const vec2 edge1 = words[3].xy;
    const float height = words[3].z;
    const float width = length(edge1);
    const vec2 edge3 = width > 0.0 ? vec2(-edge1.y, edge1.x) * (height / width) : vec2(0.0);
    vec2 corners[4];
    corners[0] = words[2].zw;
    corners[1] = corners[0] + edge1;
    corners[2] = corners[1] + edge3;
    corners[3] = corners[0] + edge3;
    for (uint v = 0u; v < 8u; ++v) {
        const vec2 plane = corners[((v + 1u) / 2u) % 4u];
        const vec3 p = center + plane.x * xAxis + plane.y * yAxis;
        vertices[8u * arc + v] = BoxVertex(p.x, p.y, p.z);
    }
}
