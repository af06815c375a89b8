#version 450 core
// (sin, cos) of an angle in degrees for the shaders, as geometry/Degrees.h gives it to the
// CPU: exact at multiples of 90 and 30. Compiled as a second object of the stage that calls
// it, which declares it.
//
// Within 2^24 degrees either way, far past the turn either way that a curve sweeps, every step
// before the sine is exact in float and the result is the CPU's to its rounding. Past that a
// float holds no fraction of a degree and the quadrant's product would round; taking the turns
// off exactly there, for angles no shader meets, cost a fifth of the curves' pass on llvmpipe,
// which runs both sides of a branch.
vec2 sinCosDegrees(float degrees)
{
    // ties to even, as the CPU's nearbyint: a half way angle falls in the same quadrant
    const float quarter = roundEven(degrees / 90.0);
    const float restDegrees = degrees - quarter * 90.0;
    // a sixth of a half turn is as common as a quarter: its sine is exactly one half
    const bool sixth = abs(restDegrees) == 30.0;
    const float rest = radians(restDegrees);
    const vec2 sc = sixth ? vec2(sign(restDegrees) * 0.5, 0.8660254037844386) : vec2(sin(rest), cos(rest));
    switch (int(mod(quarter, 4.0))) {
    case 1: return vec2(sc.y, -sc.x);
    case 2: return -sc;
    case 3: return vec2(-sc.y, sc.x);
    }
    return sc;
}
