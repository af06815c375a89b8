// Sine and cosine of angles given in degrees, exact where the true value is 0, +-1/2 or +-1.
#pragma once

struct SinCos {
    double sin;
    double cos;
};

// The angle is first brought into [-45, 45] degrees about the nearest multiple of 90, which is
// exact in degrees (and rounds in radians), so multiples of 90 give exactly 0 and +-1, those of
// 30 a sine or cosine of exactly +-1/2, and any angle keeps its full precision however many
// turns it has. Not-a-number and infinities give not-a-number.
SinCos sinCosDegrees(double degrees);

// 1 - cos(degrees), without the cancellation of that difference for small angles (there it is
// 2 sin^2(degrees / 2)), and exact where the cosine is.
double versineDegrees(double degrees);
