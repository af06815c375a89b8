#version 450 core
// Each point becomes a screen-aligned square of pointSize pixels, whatever its distance.
layout(points) in;
layout(triangle_strip, max_vertices = 4) out;

in float pointSize[];

uniform vec2 screenSize;

void main()
{
    vec4 center = gl_in[0].gl_Position;
    // pixels to clip space: a pixel is 2 / screenSize in NDC, and clip space is NDC times w
    vec2 halfExtent = pointSize[0] / screenSize * center.w;
    gl_Position = center + vec4(-halfExtent.x, -halfExtent.y, 0.0, 0.0);
    EmitVertex();
    gl_Position = center + vec4(halfExtent.x, -halfExtent.y, 0.0, 0.0);
    EmitVertex();
    gl_Position = center + vec4(-halfExtent.x, halfExtent.y, 0.0, 0.0);
    EmitVertex();
    gl_Position = center + vec4(halfExtent.x, halfExtent.y, 0.0, 0.0);
    EmitVertex();
    EndPrimitive();
}
