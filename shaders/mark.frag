#version 450 core
// Arc end marks take their arc's colour.
in vec3 fragmentColor;

out vec4 fragColor;

void main()
{
    fragColor = vec4(fragmentColor, 1.0);
}
