#version 450 core
// Arc end marks take their arc's colour; a start's square keeps only its outline of a pixel,
// judged at each sample, so that its inner edge is smoothed as the outer one is.
in vec3 fragmentColor;
sample in vec2 squarePixels;
flat in float hollow;

out vec4 fragColor;

const float kSquareSide = 9.0;
const float kOutline = 1.0;

void main()
{
    if (hollow > 0.5 && max(abs(squarePixels.x), abs(squarePixels.y)) < kSquareSide / 2.0 - kOutline)
        discard;
    fragColor = vec4(fragmentColor, 1.0);
}
