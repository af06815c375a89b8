#version 450 core
// Where each arc's curve lies in the one run of line vertices that shaders/curve_lines.comp
// makes, from the points its indirect command counts: a prefix sum over the arcs, on the GPU so
// that no arc's count crosses to the CPU when the view changes. The rule is segmentStarts of
// render/ArcDetail.h: past maxSegments in all, each arc keeps its share of them, and one where
// that share rounds to none. Each invocation walks a chunk of kChunk arcs in order, and the
// steps, each a dispatch after the last one's writes, lay the chunks end to end:
//   0 each chunk's segments,
//   1 their total and, within the bound, where each chunk starts (one invocation),
//   2 past the bound only, each chunk's kept segments,  3 and where each chunk starts (one
//     invocation),
//   4 each arc's command, from its chunk's start.
// No barrier within a group and no shared memory: llvmpipe runs the invocations of a group as
// coroutines and pays for every switch a barrier asks for, which took three times what the
// curves' pass does.
layout(local_size_x = 64) in;

// glMultiDrawArraysIndirect's commands: count (the curve's points), instance count, first,
// base instance
layout(std430, binding = 0) readonly buffer Commands { uint commands[]; };
// glDrawArraysIndirect's commands for GL_LINES, one an arc and after them the one for every
// curve: the vertices (two a segment), 1, the first vertex, 0
layout(std430, binding = 1) writeonly buffer Lines { uint lines[]; };
// each chunk's sum, then where it starts; after them the total of every arc's segments before
// any share is taken
layout(std430, binding = 2) buffer Sums { uint sums[]; };

uniform uint arcCount;
uniform uint maxSegments;
uniform uint step;

// render/ArcLines.cpp dispatches by the same number
const uint kChunk = 64u;

uint chunkCount()
{
    return (arcCount + kChunk - 1u) / kChunk;
}

uint segmentsOf(uint arc)
{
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

// the instance count and base instance are 1 and 0 from the buffer's making
void putLines(uint at, uint segments, uint first)
{
    lines[4u * at] = 2u * segments;
    lines[4u * at + 2u] = 2u * first;
}

// Turns the chunks' sums into where each starts, and writes the command for every curve.
void chunkStarts()
{
    uint total = 0u;
    for (uint c = 0u; c < chunkCount(); ++c) {
        const uint sum = sums[c];
        sums[c] = total;
        total += sum;
    }
    putLines(arcCount, total, 0u);
}

void main()
{
    const uint chunk = gl_GlobalInvocationID.x;
    const uint chunks = chunkCount();
    const bool oneInvocation = step == 1u || step == 3u;
    if (oneInvocation ? chunk != 0u : chunk >= chunks)
        return;
    const uint first = chunk * kChunk;
    const uint end = min(first + kChunk, arcCount);
    if (step == 0u) {
        uint sum = 0u;
        for (uint arc = first; arc < end; ++arc)
            sum += segmentsOf(arc);
        sums[chunk] = sum;
        return;
    }
    if (step == 1u) {
        uint total = 0u;
        for (uint c = 0u; c < chunks; ++c)
            total += sums[c];
        sums[chunks] = total;
        // within the bound every arc keeps its segments: the sums are the kept ones
        if (total <= maxSegments)
            chunkStarts();
        return;
    }
    const uint total = sums[chunks];
    if (step == 3u) {
        chunkStarts();
        return;
    }
    if (step == 2u) {
        uint sum = 0u;
        for (uint arc = first; arc < end; ++arc)
            sum += keptOf(segmentsOf(arc), total);
        sums[chunk] = sum;
        return;
    }
    uint at = sums[chunk];
    for (uint arc = first; arc < end; ++arc) {
        const uint kept = keptOf(segmentsOf(arc), total);
        putLines(arc, kept, at);
        at += kept;
    }
}
