#!/usr/bin/env python3
"""Works out the true measurements of the arcs in ArcReportValuesTest.cpp at 40 digits with
mpmath, straight from the definitions, and prints them as C++ rows: the test's expected values
come from here, never from the program.

The arc of radius r, start angle a and sweep s (degrees) in the XY plane, turned by tilt about X
and then by azimuth about Z, centred at c:
  point(t) = c + r * R * (cos t, sin t, 0),   R = Rz(azimuth) * Rx(tilt)
  chord    = 2 |r| |sin(s / 2)|
  length   = |r| |s| pi / 180
  width    = 2 |r| sin(|s| / 2) up to half a turn, else 2 |r| (|s| clamped to a full turn)
  height   = |r| (1 - cos(s / 2))                (s clamped to a full turn either way)
"""
import sys

import mpmath as mp

mp.mp.dps = 40

ROWS = [
    # name, centre, radius, start, sweep, tilt, azimuth
    ("survey", (500000, 4000000, 0), 50, 10, 60, 0, 0),
    ("farCentre", (3e7, 0, 0), 3, 0, 90, 0, 0),
    ("farTilted", (1e7, 0, 0), 2.5, 0, 360, 45, 0),
    ("tenthDegree", (0, 0, 0), 3, 0, 0.1, 0, 0),
    ("hundredthDegree", (0, 0, 0), 3, 0, 0.01, 0, 0),
    ("nanoDegree", (0, 0, 0), 3, 0, 1e-9, 0, 0),
    ("hugeRadius", (0, 0, 0), 1e30, 0, 90, 0, 0),
    ("largestRadius", (0, 0, 0), 1e300, 0, 90, 0, 0),
    ("tinyRadiusTilted", (0, 0, 0), 1e-30, 0, 90, 10, 0),
    ("smallestRadius", (0, 0, 0), 1e-300, 0, 90, 0, 0),
    ("largestDouble", (0, 0, 0), 1.7976931348623157e308, 0, 360, 0, 0),
    ("zeroRadius", (1, 0, 0), 0, 0, 360, 0, 0),
    ("startUp", (0, 0, 0), 3, 0, 360, 0, 0),
    ("negativeRadius", (0, 0, 0), -2, 0, 90, 0, 0),
    ("negativeRadiusTilted", (0, 0, 0), -2, 0, 90, 1e-4, 0),
    ("centreAt1e15", (1e15, -1e15, 1e15), 3, 30, 200, 20, 70),
    ("clockwiseTurned", (12.5, -7, 3), 4, 200, -300, -35, 250),
    ("lapping", (0, 0, 0), 1, 0, 450, 0, 0),
]


def rad(d):
    return mp.mpf(d) * mp.pi / 180


# in degrees through sinpi and cospi, so that the zeros of whole half turns come out exactly 0
def sind(d):
    return mp.sinpi(mp.mpf(d) / 180)


def cosd(d):
    return mp.cospi(mp.mpf(d) / 180)


def point(c, r, t, tilt, az):
    x, y, z = cosd(t), sind(t), mp.mpf(0)
    ct, st = cosd(tilt), sind(tilt)
    y, z = ct * y - st * z, st * y + ct * z
    ca, sa = cosd(az), sind(az)
    x, y = ca * x - sa * y, sa * x + ca * y
    r = mp.mpf(r)
    return [mp.mpf(c[0]) + r * x, mp.mpf(c[1]) + r * y, mp.mpf(c[2]) + r * z]


def fmt(v):
    if abs(v) > mp.mpf(sys.float_info.max):
        return "kBeyondDouble"
    if abs(v) < mp.mpf("2.2250738585072014e-308"):
        return "0.0"
    return mp.nstr(v, 17, min_fixed=-3, max_fixed=6, strip_zeros=True).replace("e+", "e")


for name, c, r, a, s, tilt, az in ROWS:
    ar = abs(mp.mpf(r))
    drawn = max(-360, min(360, s))
    width = 2 * ar * abs(sind(mp.mpf(drawn) / 2)) if abs(drawn) <= 180 else 2 * ar
    height = ar * (1 - cosd(mp.mpf(drawn) / 2))
    chord = 2 * ar * abs(sind(mp.mpf(s) / 2))
    length = ar * abs(rad(s))
    start = point(c, r, a, tilt, az)
    end = point(c, r, mp.mpf(a) + s, tilt, az)
    vec = lambda p: "{" + ", ".join(fmt(x) for x in p) + "}"
    print(f'    {{"{name}", {{{c[0]}, {c[1]}, {c[2]}}}, {r}, {a}, {s}, {tilt}, {az},\n'
          f'     {fmt(width)}, {fmt(height)}, {fmt(width * height)}, {fmt(chord)}, {fmt(length)},\n'
          f'     {vec(start)}, {vec(end)}}},')
