"""G-code files with random planes, work and G92 offsets, units, R and IJK arcs (offsets and
absolute centres), full turns and helices, read by arcview (--json) and by LinuxCNC's standalone
interpreter rs274: every arc's plane, centre, end, turn count and direction must agree with the
ARC_FEED rs274 makes of it. rs274 is taken from Debian's linuxcnc-uspace, extracted into the
build folder the first time (its package would pull hundreds of others in)."""
import glob
import json
import math
import os
import random
import re
import subprocess
import sys
import tempfile

ARCVIEW, ORACLE_DIR = sys.argv[1], sys.argv[2]
MM_PER_INCH = 25.4
# rs274 prints four decimals, of inches at worst, and adds up to three such figures
TOLERANCE_MM = 0.006


def rs274():
    binary = os.path.join(ORACLE_DIR, "usr", "bin", "rs274")
    if not os.path.exists(binary):
        with tempfile.TemporaryDirectory() as download:
            subprocess.run(["apt-get", "download", "linuxcnc-uspace"], cwd=download, check=True)
            subprocess.run(["dpkg-deb", "-x", glob.glob(os.path.join(download, "*.deb"))[0], ORACLE_DIR], check=True)
    return binary


def run_rs274(binary, path, scratch):
    tools = os.path.join(scratch, "tool.tbl")
    open(tools, "w").close()
    out = os.path.join(scratch, "canon.txt")
    env = dict(os.environ, LD_LIBRARY_PATH=os.path.join(ORACLE_DIR, "usr", "lib"),
               PYTHONPATH=os.path.join(ORACLE_DIR, "usr", "lib", "python3", "dist-packages"), HOME=scratch)
    done = subprocess.run([binary, "-t", tools, "-g", path, out], env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError(f"rs274 refused {path}: {done.stdout[-400:]}")
    return open(out).read()


# The plane's first and second axis and its normal, as ARC_FEED names them.
PLANES = {"G17": (0, 1, 2), "G18": (2, 0, 1), "G19": (1, 2, 0)}
CANON_PLANES = {"CANON_PLANE_XY": "G17", "CANON_PLANE_XZ": "G18", "CANON_PLANE_YZ": "G19"}


def fmt(value):
    return f"{value:.4f}"


class Program:
    """Writes a random program and keeps, in millimetres, where the tool is."""

    def __init__(self, rng):
        self.rng = rng
        self.inch = rng.random() < 0.5
        self.machine = [0.0, 0.0, 0.0]
        self.work = [[0.0] * 3 for _ in range(6)]
        self.system = 0
        self.g92 = [0.0] * 3
        self.absolute = True
        self.arc_absolute = False
        self.lines = ["%", "(random arcs)", "G20" if self.inch else "G21", "F100"]

    def unit(self):
        return MM_PER_INCH if self.inch else 1.0

    def offset(self):
        return [self.work[self.system][a] + self.g92[a] for a in range(3)]

    def program(self):
        return [self.machine[a] - self.offset()[a] for a in range(3)]

    def words(self, letters, values_mm):
        return " ".join(f"{l}{fmt(v / self.unit())}" for l, v in zip(letters, values_mm))

    def setting(self):
        rng = self.rng
        pick = rng.randrange(7)
        if pick == 0:
            system = rng.randrange(6)
            values = [rng.uniform(-50, 50) for _ in range(3)]
            # as written: the file's four decimals in its unit
            self.work[system] = [round(v / self.unit(), 4) * self.unit() for v in values]
            self.lines.append(f"G10 L2 P{system + 1} " + self.words("XYZ", self.work[system]))
        elif pick == 1:
            self.system = rng.randrange(6)
            self.lines.append(f"G{54 + self.system}")
        elif pick == 2:
            given = [round(rng.uniform(-20, 20) / self.unit(), 4) * self.unit() for _ in range(3)]
            self.g92 = [self.machine[a] - self.work[self.system][a] - given[a] for a in range(3)]
            self.lines.append("G92 " + self.words("XYZ", given))
        elif pick == 3:
            self.g92 = [0.0] * 3
            self.lines.append("G92.1")
        elif pick == 4:
            self.absolute = not self.absolute
            self.lines.append("G90" if self.absolute else "G91")
        elif pick == 5:
            self.arc_absolute = not self.arc_absolute
            self.lines.append("G90.1" if self.arc_absolute else "G91.1")
        else:
            self.inch = not self.inch
            self.lines.append("G20" if self.inch else "G21")

    def straight(self):
        target = [self.machine[a] + self.rng.uniform(-10, 10) for a in range(3)]
        self.move(self.rng.choice(["G0", "G1"]), target, "")

    def move(self, word, target_machine, tail):
        program = self.program()
        target = [target_machine[a] - self.offset()[a] for a in range(3)]
        values = target if self.absolute else [target[a] - program[a] for a in range(3)]
        # the words as written, rounded: where the tool then is
        rounded = [round(v / self.unit(), 4) * self.unit() for v in values]
        self.lines.append(f"{word} " + self.words("XYZ", rounded) + tail)
        ends = rounded if self.absolute else [program[a] + rounded[a] for a in range(3)]
        self.machine = [ends[a] + self.offset()[a] for a in range(3)]

    def arc(self):
        rng = self.rng
        plane = rng.choice(list(PLANES))
        first, second, normal = PLANES[plane]
        clockwise = rng.random() < 0.5
        radius = rng.uniform(1, 30)
        start_angle = rng.uniform(0, 2 * math.pi)
        full = rng.random() < 0.15
        use_r = not full and rng.random() < 0.4
        if full:
            sweep = 0.0
        elif use_r:
            sweep = rng.choice([rng.uniform(0.3, 2.8), rng.uniform(3.5, 6.0)])
        else:
            sweep = rng.uniform(0.1, 6.2)
        turns = rng.choice([1, 1, 1, 2, 3]) if not use_r else 1
        center = list(self.machine)
        center[first] -= radius * math.cos(start_angle)
        center[second] -= radius * math.sin(start_angle)
        end_angle = start_angle + (-sweep if clockwise else sweep)
        end = list(self.machine)
        end[first] = center[first] + radius * math.cos(end_angle)
        end[second] = center[second] + radius * math.sin(end_angle)
        if rng.random() < 0.3:
            end[normal] += rng.uniform(-5, 5)
        if use_r:
            tail = f" R{fmt((radius if sweep < math.pi else -radius) / self.unit())}"
        else:
            letters = "IJK"
            given = ([center[a] - self.offset()[a] for a in range(3)] if self.arc_absolute
                     else [center[a] - self.machine[a] for a in range(3)])
            tail = "".join(f" {letters[a]}{fmt(given[a] / self.unit())}" for a in (first, second))
        if turns > 1:
            tail += f" P{turns}"
        self.lines.append(plane)
        self.move("G2" if clockwise else "G3", end, tail)

    def text(self, moves):
        for _ in range(moves):
            roll = self.rng.random()
            if roll < 0.25:
                self.setting()
            elif roll < 0.4:
                self.straight()
            else:
                self.arc()
        return "\n".join(self.lines + ["M2", "%"]) + "\n"


def canon_arcs(text):
    """rs274's ARC_FEED calls, each in millimetres and machine coordinates."""
    unit, plane = 1.0, "G17"
    g5x, g92 = [0.0] * 3, [0.0] * 3
    here = [0.0, 0.0, 0.0]
    arcs = []
    for line in text.splitlines():
        m = re.search(r"([A-Z_0-9]+)\((.*)\)", line)
        if not m:
            continue
        call, args = m.group(1), [a.strip() for a in m.group(2).split(",")]
        if call == "USE_LENGTH_UNITS":
            unit = MM_PER_INCH if "INCHES" in args[0] else 1.0
        elif call == "SELECT_PLANE":
            plane = CANON_PLANES[args[0]]
        elif call == "SET_G5X_OFFSET":
            g5x = [float(a) * unit for a in args[1:4]]
        elif call == "SET_G92_OFFSET":
            g92 = [float(a) * unit for a in args[0:3]]
        elif call in ("STRAIGHT_TRAVERSE", "STRAIGHT_FEED"):
            here = [float(args[a]) * unit + g5x[a] + g92[a] for a in range(3)]
        elif call == "ARC_FEED":
            first, second, normal = PLANES[plane]
            values = [float(a) for a in args[:6]]
            end, center = [0.0] * 3, [0.0] * 3
            for axis, value in ((first, values[0]), (second, values[1]), (normal, values[5])):
                end[axis] = value * unit + g5x[axis] + g92[axis]
            for axis, value in ((first, values[2]), (second, values[3])):
                center[axis] = value * unit + g5x[axis] + g92[axis]
            rotation = int(values[4])
            arcs.append({"line": line.strip(), "plane": plane, "start": here, "end": end, "center": center,
                         "turns": abs(rotation), "clockwise": rotation < 0})
            here = end
    return arcs


def ours(path):
    done = subprocess.run([ARCVIEW, "--json", path], capture_output=True, text=True, timeout=60)
    if done.returncode != 0 or done.stderr:
        raise AssertionError(f"arcview on {path}: {done.returncode} {done.stderr}")
    return json.loads(done.stdout)["arcs"]


def compare(path, canon, reports):
    assert len(canon) == len(reports), f"{path}: rs274 made {len(canon)} arcs, arcview {len(reports)}"
    for expected, report in zip(canon, reports):
        where = f"{path}:{report['source']['line']}: {expected['line']}"
        scale = MM_PER_INCH if report["source"].get("units") == "inches" else 1.0
        arc = report["arc"]
        first, second, normal = PLANES[expected["plane"]]
        assert abs(abs(arc["normal"][normal]) - 1) < 1e-12, f"{where}: normal {arc['normal']}"
        assert (arc["normal"][normal] < 0) == expected["clockwise"], f"{where}: direction"
        turns = math.ceil(arc["sweepDegrees"] / 360 - 1e-9)
        assert turns == expected["turns"], f"{where}: {turns} turns, rs274 {expected['turns']}"
        # a helix's end point is its real end, its rise the climb from the start to it along the
        # arc's normal (which a G2 turns over)
        end = [v * scale for v in report["endPoint"]]
        start = [v * scale for v in report["startPoint"]]
        rise = arc.get("rise", 0.0) * scale
        assert abs(start[normal] + rise * arc["normal"][normal] - end[normal]) < 1e-9 * max(1.0, abs(end[normal])), \
            f"{where}: start {start}, rise {rise}, end {end}"
        for axis in (first, second):
            assert abs(arc["center"][axis] * scale - expected["center"][axis]) < TOLERANCE_MM, \
                f"{where}: centre {arc['center']} ({scale}), rs274 {expected['center']}"
        for axis in range(3):
            assert abs(end[axis] - expected["end"][axis]) < TOLERANCE_MM + 1e-5 * abs(end[axis]), \
                f"{where}: end {end}, rs274 {expected['end']}"


def main():
    binary = rs274()
    rng = random.Random(int(os.environ.get("GCODE_SEED", "2027")))
    checked = 0
    with tempfile.TemporaryDirectory() as scratch:
        for n in range(40):
            path = os.path.join(scratch, f"random{n}.ngc")
            with open(path, "w") as f:
                f.write(Program(rng).text(40))
            canon = canon_arcs(run_rs274(binary, path, scratch))
            compare(path, canon, ours(path))
            checked += len(canon)
    assert checked > 500, f"only {checked} arcs were compared"
    print(f"{checked} arcs agree with rs274")


if __name__ == "__main__":
    main()
