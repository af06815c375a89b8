#version 450 core
// The marks of a scene of files (shaders/mark.geom with squaresHollowedLater): they take their
// arc's colour, and a start's square keeps only its outline of a pixel, judged at each of the
// pixel's samples so that its inner edge is smoothed as the outer one is. One invocation a
// pixel judges them all: a stage run at every sample costs the driver a fragment stage of its
// own to build. The one arc of the start-up draws its rings through shaders/mark.frag, which
// the driver builds faster.
in vec3 fragmentColor;
in vec2 squarePixels;
flat in float hollow;

out vec4 fragColor;

const float kSquareSide = 9.0;
const float kOutline = 1.0;

bool onOutline(vec2 pixels)
{
    return max(abs(pixels.x), abs(pixels.y)) >= kSquareSide / 2.0 - kOutline;
}

void main()
{
    // every sample the fragment covers, unless hollowed: a mask written on some paths only is
    // undefined on the others, and an arrowhead would lose its samples
    int kept = ~0;
    if (hollow > 0.5) {
        kept = 0;
        for (int i = 0; i < gl_NumSamples; ++i)
            if (onOutline(interpolateAtSample(squarePixels, i)))
                kept |= 1 << i;
        if (kept == 0)
            discard;
    }
    gl_SampleMask[0] = kept;
    fragColor = vec4(fragmentColor, 1.0);
}
