#version 450 core
// Where each arc's curve lies in the one run of line vertices that shaders/curve_lines.comp
// makes, from the points its indirect command counts: a prefix sum over the arcs, on the GPU so
// that no arc's count crosses to the CPU when the view changes. The rule is segmentStarts of
// render/ArcDetail.h: past maxSegments in all, each arc keeps its share of them, and one where
// that share rounds to none. Five steps, each a dispatch after the last one's writes:
//   0 each group's sum of segments,       1 their total (one group),
//   2 each arc's kept segments and where they start in its group, and each group's sum,
//   3 where each group starts (one group), and the command that draws every curve,
//   4 each arc's start in the whole run.
// render/ComputeGroups.h says why so many
layout(local_size_x = 1024) in;

// glMultiDrawArraysIndirect's commands: count (the curve's points), instance count, first,
// base instance
layout(std430, binding = 0) readonly buffer Commands { uint commands[]; };
// glDrawArraysIndirect's commands for GL_LINES, one an arc and after them the one for every
// curve: the vertices (two a segment), 1, the first vertex, 0
layout(std430, binding = 1) buffer Lines { uint lines[]; };
// each group's sum, then the total of every arc's segments before any share is taken
layout(std430, binding = 2) buffer Sums { uint sums[]; };

uniform uint arcCount;
uniform uint maxSegments;
uniform uint step;

shared uint partial[1024];

uint groupCount()
{
    return (arcCount + gl_WorkGroupSize.x - 1u) / gl_WorkGroupSize.x;
}

uint segmentsOf(uint arc)
{
    if (arc >= arcCount)
        return 0u;
    const uint points = commands[4u * arc];
    return points > 0u ? points - 1u : 0u;
}

// in double, as the CPU takes the share, so that both keep the same counts
uint keptOf(uint segments, uint total)
{
    if (total <= maxSegments || segments == 0u)
        return segments;
    const double share = double(maxSegments) / double(total);
    return max(1u, uint(double(segments) * share));
}

// The sum of value over this group's invocations up to this one, itself included; every
// invocation of the group must call it.
uint inclusiveSum(uint value)
{
    const uint i = gl_LocalInvocationID.x;
    partial[i] = value;
    memoryBarrierShared();
    barrier();
    for (uint offset = 1u; offset < gl_WorkGroupSize.x; offset <<= 1u) {
        const uint add = i >= offset ? partial[i - offset] : 0u;
        barrier();
        partial[i] += add;
        memoryBarrierShared();
        barrier();
    }
    return partial[i];
}

void putLines(uint at, uint segments, uint first)
{
    lines[4u * at] = 2u * segments;
    lines[4u * at + 1u] = 1u;
    lines[4u * at + 2u] = 2u * first;
    lines[4u * at + 3u] = 0u;
}

void main()
{
    const uint arc = gl_GlobalInvocationID.x;
    const uint last = gl_WorkGroupSize.x - 1u;
    // the steps over the groups' sums are few enough for one invocation
    if (step == 1u || step == 3u) {
        if (arc != 0u)
            return;
        uint total = 0u;
        for (uint g = 0u; g < groupCount(); ++g) {
            const uint sum = sums[g];
            if (step == 3u)
                sums[g] = total;
            total += sum;
        }
        if (step == 1u)
            sums[groupCount()] = total;
        else
            putLines(arcCount, total, 0u);
        return;
    }
    if (step == 4u) {
        if (arc < arcCount)
            lines[4u * arc + 2u] += 2u * sums[gl_WorkGroupID.x];
        return;
    }
    const uint segments = step == 0u ? segmentsOf(arc) : keptOf(segmentsOf(arc), sums[groupCount()]);
    const uint upTo = inclusiveSum(segments);
    if (step == 2u && arc < arcCount)
        putLines(arc, segments, upTo - segments);
    if (gl_LocalInvocationID.x == last)
        sums[gl_WorkGroupID.x] = upTo;
}
