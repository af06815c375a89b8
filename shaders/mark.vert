#version 450 core
// Arc end marks: position, and the unit tangent at an end (zero at a start), on to the geometry
// stage in clip space.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 direction;

uniform mat4 mvp;

// how the clip position changes per unit of length along the tangent
out vec4 tangentClip;

void main()
{
    gl_Position = mvp * vec4(position, 1.0);
    tangentClip = mvp * vec4(direction, 0.0);
}
