#version 450 core
// A point of an arc's curve, made by shaders/curve_lines.comp.
layout(location = 0) in vec3 position;
// the file's colour for the arc, with an alpha of 1; an alpha of 0 where it has none
layout(location = 1) in vec4 ownColour;

uniform mat4 mvp;
uniform vec3 color;
// whether an arc whose file gives it a colour is drawn in it (not for the highlight)
uniform bool ownColours;

out vec3 vertexColor;

void main()
{
    gl_Position = mvp * vec4(position, 1.0);
    vertexColor = ownColours && ownColour.a > 0.5 ? ownColour.rgb : color;
}
