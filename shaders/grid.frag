#version 450 core
in float alpha;

uniform vec3 color;

out vec4 fragColor;

void main()
{
    if (alpha <= 0.0)
        discard;
    fragColor = vec4(color, alpha);
}
