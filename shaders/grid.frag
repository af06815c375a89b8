#version 450 core
// Lines at every whole grid step and stronger ones at every tenth, a pixel wide however the
// plane is turned, fading out towards the square's rim and where the lines crowd together.
in vec2 gridCoord;

uniform vec3 color;
uniform float extent;
// centre's own step numbers modulo 10, so that the tenth lines stay where they belong
uniform vec2 majorPhase;

out vec4 fragColor;

float lineCover(vec2 coord)
{
    vec2 perPixel = fwidth(coord);
    vec2 fromLine = abs(fract(coord + 0.5) - 0.5) / max(perPixel, vec2(1e-6));
    float cover = 1.0 - min(min(fromLine.x, fromLine.y), 1.0);
    // lines fewer than four pixels apart would only tint the plane
    return cover * (1.0 - smoothstep(0.25, 0.5, max(perPixel.x, perPixel.y)));
}

void main()
{
    float minor = lineCover(gridCoord);
    float major = lineCover((gridCoord + majorPhase) / 10.0);
    float fade = 1.0 - smoothstep(0.4, 1.0, length(gridCoord) / extent);
    float alpha = max(0.35 * minor, 0.7 * major) * fade;
    if (alpha <= 0.0)
        discard;
    fragColor = vec4(color, alpha);
}
