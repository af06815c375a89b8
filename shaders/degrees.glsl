#version 450 core
// (sin, cos) of an angle in degrees for the shaders, as geometry/Degrees.h gives it to the
// CPU: exact at multiples of 90 and 30, and as precise after any number of turns. Compiled as
// a second object of the stage that calls it, which declares it.

// What is left of degrees after whole turns, with its sign, exactly (the CPU's fmod): each
// subtraction of 360 times a power of two from a rest less than twice that is exact. Only
// past 2^24 degrees, where float has no fractions left and the quadrant's product below would
// round; the bound on the steps keeps an infinity from looping.
float turnRemainder(float degrees)
{
    float rest = abs(degrees);
    if (!(rest >= 16777216.0))
        return degrees;
    int exponent;
    frexp(rest / 360.0, exponent);
    float step = ldexp(360.0, exponent - 1);
    step = step > rest ? 0.5 * step : (2.0 * step <= rest ? 2.0 * step : step);
    for (int i = 0; i < 160 && step >= 360.0; ++i, step *= 0.5) {
        if (rest >= step)
            rest -= step;
    }
    return degrees < 0.0 ? -rest : rest;
}

vec2 sinCosDegrees(float degrees)
{
    const float turn = turnRemainder(degrees);
    // ties to even, as the CPU's nearbyint: a half way angle falls in the same quadrant
    const float quarter = roundEven(turn / 90.0);
    const float restDegrees = turn - quarter * 90.0;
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
