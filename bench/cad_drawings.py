"""The drawings of the CAD benchmark (bench/cad.py), written with ezdxf as ASCII DXF R2010:

- arcs-10000.dxf, arcs-100000.dxf: random ARC entities in the plane z = 0, from the scale
  benchmark's seed and ranges (bench/scale_scenes.py): centres in a square of side 100 about the
  origin, radii from 0.5 to 3, start angles from 0 to 360 degrees, sweeps from 10 to 360;
- bracket-x200.dxf: examples/bracket.dxf, a small real part (polylines with bulges, holes, a
  slot, a block of a bolt placed four times), made into the block BRACKET and inserted 200
  times, 20 across and 10 up, 150 by 130 units apart (the part is 120 by 100).

The same seed and count give the same drawing. A drawing already written is kept.

    /usr/bin/python3 bench/cad_drawings.py DIR     writes the three into DIR
"""

import os
import random
import sys

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scale_scenes  # noqa: E402

ARC_COUNTS = (10_000, 100_000)
PART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "bracket.dxf")
COLUMNS, ROWS = 20, 10
PITCH = (150.0, 130.0)


def write_arcs(path, count):
    rng = random.Random(scale_scenes.SEED * 10_000_019 + count)
    half = scale_scenes.CUBE_SIDE / 2
    doc = ezdxf.new("R2010")
    space = doc.modelspace()
    for _ in range(count):
        centre = (rng.uniform(-half, half), rng.uniform(-half, half))
        radius = rng.uniform(0.5, 3.0)
        start = rng.uniform(0.0, 360.0)
        space.add_arc(centre, radius, start, start + rng.uniform(10.0, 360.0))
    doc.saveas(path)


def write_arrayed_part(path):
    doc = ezdxf.readfile(PART)
    space = doc.modelspace()
    block = doc.blocks.new("BRACKET")
    for entity in list(space):
        space.move_to_layout(entity, block)
    for column in range(COLUMNS):
        for row in range(ROWS):
            space.add_blockref("BRACKET", (column * PITCH[0], row * PITCH[1]))
    doc.saveas(path)


def ensure(path, write, *args):
    if not os.path.exists(path):
        write(path + ".part", *args)
        os.replace(path + ".part", path)
    return path


def drawings(folder):
    """[(label, path)] of the benchmark's drawings in folder, written first when missing."""
    os.makedirs(folder, exist_ok=True)
    found = [(f"{count:,} arcs", ensure(os.path.join(folder, f"arcs-{count}.dxf"), write_arcs, count))
             for count in ARC_COUNTS]
    found.append((f"bracket x {COLUMNS * ROWS}",
                  ensure(os.path.join(folder, f"bracket-x{COLUMNS * ROWS}.dxf"), write_arrayed_part)))
    return found


if __name__ == "__main__":
    for label, path in drawings(sys.argv[1]):
        print(f"{label}: {path}")
