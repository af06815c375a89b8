#version 450 core
// Arc end marks take the arc's colour.
uniform vec3 color;

out vec4 fragColor;

void main()
{
    fragColor = vec4(color, 1.0);
}
