#version 450 core
// Arcs and rectangles: the colour their vertices chose.
in vec3 vertexColor;

out vec4 fragColor;

void main()
{
    fragColor = vec4(vertexColor, 1.0);
}
