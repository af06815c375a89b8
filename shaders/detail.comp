#version 450 core
// Each arc's segments in a view (see render/ArcDetail.h, whose rule this is): the points of its
// line strip go into the count of its indirect draw command; none for an arc out of view.
// render/ComputeGroups.h says why so many
layout(local_size_x = 1024) in;

layout(std430, binding = 0) readonly buffer Spheres { vec4 spheres[]; }; // centre, radius
layout(std430, binding = 1) readonly buffer Turns { float turns[]; };
// glMultiDrawArraysIndirect's commands: count, instance count, first, base instance
layout(std430, binding = 2) buffer Commands { uint commands[]; };

uniform uint arcCount;
uniform vec4 planes[6];
uniform vec4 depthRow;
uniform float pixelsPerUnit;
uniform float perRootPixel;
uniform float fullTurnCap;

uint segmentsOf(vec4 sphere, float share)
{
    if (!(share > 0.0))
        return 0u;
    const vec4 centre = vec4(sphere.xyz, 1.0);
    for (int i = 0; i < 6; ++i) {
        if (dot(planes[i], centre) < -sphere.w)
            return 0u;
    }
    const float cap = max(1.0, ceil(fullTurnCap * share));
    const float nearest = dot(depthRow, centre) - sphere.w;
    if (!(nearest > 0.0))
        return uint(cap);
    const float pixels = sphere.w * pixelsPerUnit / nearest;
    return uint(clamp(ceil(share * perRootPixel * sqrt(pixels)), 1.0, cap));
}

void main()
{
    const uint arc = gl_GlobalInvocationID.x;
    if (arc >= arcCount)
        return;
    const uint segments = segmentsOf(spheres[arc], turns[arc]);
    commands[4u * arc] = segments > 0u ? segments + 1u : 0u;
}
