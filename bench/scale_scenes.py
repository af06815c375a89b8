"""Seeded scenes of random arcs for the scale benchmark, as JSON documents in the geometric form:
centres in a cube of side 100 about the origin, radii from 0.5 to 3, planes of any orientation,
sweeps from 10 to 360 degrees. The same seed and count give the same file, byte for byte.

    python3 bench/scale_scenes.py DIR [COUNT...]   writes DIR/arcs-COUNT.json for each COUNT
"""

import math
import os
import random
import sys

COUNTS = (1_000, 10_000, 100_000, 1_000_000)
SEED = 20261231
CUBE_SIDE = 100.0


def unit(rng):
    while True:
        v = [rng.gauss(0.0, 1.0) for _ in range(3)]
        n = math.sqrt(sum(c * c for c in v))
        if n > 1e-6:
            return [c / n for c in v]


def perpendicular(rng, normal):
    """A unit vector at right angles to normal, in a random direction of its plane."""
    while True:
        v = unit(rng)
        d = sum(a * b for a, b in zip(v, normal))
        w = [a - d * b for a, b in zip(v, normal)]
        n = math.sqrt(sum(c * c for c in w))
        if n > 1e-3:
            return [c / n for c in w]


def random_arc(rng):
    normal = unit(rng)
    return {
        "center": [rng.uniform(-CUBE_SIDE / 2, CUBE_SIDE / 2) for _ in range(3)],
        "normal": normal,
        "startDirection": perpendicular(rng, normal),
        "radius": rng.uniform(0.5, 3.0),
        "sweepDegrees": rng.uniform(10.0, 360.0),
    }


def vector(v):
    return "[%.9g, %.9g, %.9g]" % tuple(v)


def arc_json(arc):
    return ('{"center": %s, "normal": %s, "startDirection": %s, "radius": %.9g, "sweepDegrees": %.9g}'
            % (vector(arc["center"]), vector(arc["normal"]), vector(arc["startDirection"]),
               arc["radius"], arc["sweepDegrees"]))


def write_scene(path, count, seed=SEED):
    rng = random.Random(seed * 10_000_019 + count)
    with open(path, "w") as out:
        out.write('{"arcs": [\n')
        for i in range(count):
            out.write(("" if i == 0 else ",\n") + arc_json(random_arc(rng)))
        out.write("\n]}\n")


def scene_path(folder, count):
    return os.path.join(folder, f"arcs-{count}.json")


def ensure_scene(folder, count):
    """The scene's file in folder, written first when it is not there yet."""
    path = scene_path(folder, count)
    if not os.path.exists(path):
        os.makedirs(folder, exist_ok=True)
        write_scene(path + ".part", count)
        os.replace(path + ".part", path)
    return path


if __name__ == "__main__":
    folder = sys.argv[1]
    for n in [int(c) for c in sys.argv[2:]] or COUNTS:
        print(ensure_scene(folder, n))
