"""G-code files with random planes, work and G92 offsets, units, R and IJK arcs (offsets and
absolute centres), full turns and helices, read by arcview (--json) and by LinuxCNC's standalone
interpreter rs274: every arc's plane, centre, end, turn count and direction must agree with the
ARC_FEED rs274 makes of it. Then programs that compute their arcs (expressions, numbered and named
parameters, subroutines with arguments and return values, while, do, repeat, if/elseif/else,
break and continue), and LinuxCNC's own sample programs that rs274 reads by itself. rs274 is
taken from Debian's linuxcnc-uspace, extracted into the build folder the first time (its
package would pull hundreds of others in)."""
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


def run_rs274(binary, path, scratch, refused_ok=False):
    # tools of no length and no diameter, for LinuxCNC's samples that change tools: the path
    # stays as written, which is what arcview draws
    tools = os.path.join(scratch, "tool.tbl")
    with open(tools, "w") as f:
        f.writelines(f"T{t} P{t} Z0 D0\n" for t in range(1, 201))
    out = os.path.join(scratch, "canon.txt")
    env = dict(os.environ, LD_LIBRARY_PATH=os.path.join(ORACLE_DIR, "usr", "lib"),
               PYTHONPATH=os.path.join(ORACLE_DIR, "usr", "lib", "python3", "dist-packages"), HOME=scratch)
    done = subprocess.run([binary, "-t", tools, "-g", path, out], env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        if refused_ok:
            return None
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


# Subroutines the computed programs call: a ring of arcs; an arc of the plane's circle about a
# centre from one angle to another (degrees), its start reached by a traverse; a value given
# back through #<_value>. The ring comes first: LinuxCNC looks for a sub it has not passed
# after the call, so the ring's own calls must find theirs below it.
SUBROUTINES = """
o<ring> sub
  #<k> = 0
  o<ringloop> while [#<k> LT #4]
    o<arc17> call [#1] [#2] [#3] [#<k> * 360 / #4] [[#<k> + 0.7] * 360 / #4] [2 + [#<k> MOD 2]] [#<k>]
    #<k> = [#<k> + 1]
  o<ringloop> endwhile
  o<ring> return [#<k>]
o<ring> endsub
o<arc17> sub
  (#1 #2 centre, #3 radius, #4 #5 angles, #6 2 or 3, #7 height)
  #<sx> = [#1 + #3 * COS[#4]]
  #<sy> = [#2 + #3 * SIN[#4]]
  G17 G0 X#<sx> Y#<sy> Z#7
  G#6 X[#1 + #3 * COS[#5]] Y[#2 + #3 * SIN[#5]] I[#1 - #<sx>] J[#2 - #<sy>]
o<arc17> endsub
o<arc18> sub
  G18 G0 Z[#1 + #3 * COS[#4]] X[#2 + #3 * SIN[#4]] Y#7
  G#6 Z[#1 + #3 * COS[#5]] X[#2 + #3 * SIN[#5]] K[-#3 * COS[#4]] I[-#3 * SIN[#4]]
o<arc18> endsub
o<radius19> sub
  (an R arc of the YZ plane, the short way unless #6 is negative)
  G19 G0 Y[#1 + #3] Z#2
  G#5 Y[#1 + #3 * COS[#4]] Z[#2 + #3 * SIN[#4]] R[#3 * #6]
o<radius19> endsub
o<half> sub
  o<half> return [#1 / 2]
o<half> endsub
"""


class ComputedProgram:
    """Writes a random program whose arcs come from expressions, parameters, calls and loops."""

    def __init__(self, rng):
        self.rng = rng
        self.label = 100
        self.lines = ["%", "(computed arcs)", rng.choice(["G20", "G21"]), "F100", "#<_base> = 0"]

    def number(self, low, high):
        return f"{self.rng.uniform(low, high):.3f}"

    def value(self, low, high):
        """A positive or signed expression of about the range asked, written in one of many ways."""
        rng, a = self.rng, self.number(low, high)
        return rng.choice([
            a, f"[{a}]", f"[{a} * 2 / 2]", f"[{a} + #<_base>]", f"[ABS[{a}]]", f"[SQRT[[{a}] ** 2]]",
            f"[{a} + [7 MOD 3] - 1]", f"[FIX[{a}] + [{a} - FIX[{a}]]]", f"[{a} + EXISTS[#<_base>] - 1]",
            f"[{a} * [1 EQ 1]]", f"[[{a}] + 0 * ATAN[1]/[1]]", f"[{a} + [2 GT 1 AND 0 LT 1] - 1]"])

    def name(self):
        self.label += 1
        return f"o{self.label}"

    def arc_call(self):
        rng = self.rng
        sub = rng.choice(["arc17", "arc17", "arc18"])
        start = rng.uniform(0, 360)
        sweep = rng.uniform(10, 340)
        args = [self.value(-30, 30), self.value(-30, 30), self.value(1, 20), self.number(0, 360),
                f"[{start:.3f} + {sweep:.3f}]", rng.choice(["2", "3", "[2 + [#<_base> MOD 2]]"]),
                self.value(-5, 5)]
        return f"o<{sub}> call " + " ".join(f"[{a}]" if not a.startswith("[") else a for a in args)

    def statement(self, depth):
        rng = self.rng
        roll = rng.random()
        if depth > 2 or roll < 0.3:
            return [self.arc_call()]
        if roll < 0.4:
            sweep = self.number(20, 160)
            sign = rng.choice(["1", "-1"])
            return [f"o<radius19> call [{self.value(-10, 10)}] [{self.value(-10, 10)}] [{self.value(2, 10)}] "
                    f"[{sweep if sign == '1' else f'[360 - {sweep}]'}] [{rng.choice(['2', '3'])}] [{sign}]"]
        if roll < 0.5:
            count = rng.randrange(2, 6)
            return [f"o<ring> call [{self.value(-20, 20)}] [{self.value(-20, 20)}] [{self.value(2, 15)}] [{count}]",
                    "#<_base> = [#<_base> + #<_value>]"]
        n, body = self.name(), self.block(depth + 1)
        if roll < 0.6:
            counter = f"#{1000 + self.label}"
            return [f"{counter} = 0", f"{n} while [{counter} LT {rng.randrange(1, 4)}]", *body,
                    f"  {counter} = [{counter} + 1]", f"{n} endwhile"]
        if roll < 0.7:
            return [f"{n} repeat [{rng.randrange(1, 4)}]", *body, f"{n} endrepeat"]
        if roll < 0.8:
            local = f"#<count{self.label}>"
            return [f"{local} = 0", f"{n} do", *body, f"  {local} = [{local} + 1]",
                    f"  {n}1 if [{local} GE 2]", f"    {n} break", f"  {n}1 endif", f"{n} while [{local} LT 5]"]
        if roll < 0.9:
            pick = f"[{rng.randrange(0, 5)} MOD 3]"
            return [f"{n} if [{pick} EQ 0]", *body, f"{n} elseif [{pick} EQ 1]", *self.block(depth + 1),
                    f"{n} else", *self.block(depth + 1), f"{n} endif"]
        indexed = rng.randrange(300, 400)
        return [f"#{indexed} = {self.value(1, 9)}", f"#<_slot> = {indexed}",
                f"o<half> call [#[#<_slot>]]", f"#{indexed} = #<_value> #<_base> = [#<_base> + 1]",
                f"o<arc17> call [#<_base>] [0] [#{indexed} + 1] [0] [100] [3] [0]", *body]

    def block(self, depth):
        lines = []
        for _ in range(self.rng.randrange(1, 4)):
            lines += ["  " + line for line in self.statement(depth)]
        return lines

    def text(self, statements):
        body = []
        for _ in range(statements):
            body += self.statement(0)
        # the subroutines come after their calls, as often as before: rs274 finds both
        if self.rng.random() < 0.5:
            return "\n".join(self.lines + SUBROUTINES.strip().splitlines() + body + ["M2", "%"]) + "\n"
        return "\n".join(self.lines + body + ["M2"] + SUBROUTINES.strip().splitlines() + ["%"]) + "\n"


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


def ours(path, warnings_ok=False):
    done = subprocess.run([ARCVIEW, "--json", path], capture_output=True, text=True, timeout=60)
    if done.returncode != 0 or (done.stderr and not warnings_ok):
        raise AssertionError(f"arcview on {path}: {done.returncode} {done.stderr}")
    return json.loads(done.stdout)["arcs"], done.stderr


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


def compare_files(binary, scratch, paths, samples=False):
    """The arcs compared, the files rs274 refused by itself and those drawn otherwise (samples)."""
    checked, refused, otherwise = 0, [], []
    for path in paths:
        canon_text = run_rs274(binary, path, scratch, refused_ok=samples)
        if canon_text is None:
            refused.append(path)
            continue
        arcs, warnings = ours(path, warnings_ok=samples)
        if PATH_WORDS.search(warnings):
            otherwise.append(path)
            continue
        canon = canon_arcs(canon_text)
        compare(path, canon, arcs)
        checked += len(canon)
    return checked, refused, otherwise


# Words that move the tool along a path of their own, which arcview names as not read: the
# lathe's diameter mode and roughing cycles, cutter compensation, splines, threading. A sample
# arcview warns of one of them is drawn otherwise and not compared.
PATH_WORDS = re.compile(r": (G7|G7[0-2]|G4[12](\.1)?|G5(\.[12])?|G33(\.1)?|G76) is not read")
# and a probing loop that waits for the probe's #5070, which only a probing move sets: it never
# ends where G38 is not read
NOT_COMPARED = {"smartprobe.ngc": "a loop on the probe's #5070"}


def samples():
    """LinuxCNC's own programs, as its package ships them; some need its tool table, its remap
    subroutines or a configuration's subroutine path, which rs274 alone refuses."""
    found = glob.glob(os.path.join(ORACLE_DIR, "usr", "share", "**", "*.ngc"), recursive=True)
    # the examples link the same folders from many configurations: each file once
    files = sorted({os.path.realpath(p) for p in found if os.path.isfile(p)})
    return [p for p in files if os.path.basename(p) not in NOT_COMPARED]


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
            compare(path, canon, ours(path)[0])
            checked += len(canon)
        assert checked > 500, f"only {checked} arcs were compared"
        print(f"{checked} arcs of 40 random programs agree with rs274")
        computed = []
        for n in range(40):
            path = os.path.join(scratch, f"computed{n}.ngc")
            with open(path, "w") as f:
                f.write(ComputedProgram(rng).text(12))
            computed.append(path)
        arcs, _, _ = compare_files(binary, scratch, computed)
        assert arcs > 500, f"only {arcs} computed arcs were compared"
        print(f"{arcs} arcs of 40 computed programs agree with rs274")
        found = samples()
        arcs, refused, otherwise = compare_files(binary, scratch, found, samples=True)
        compared = len(found) - len(refused) - len(otherwise)
        assert compared > 50, "too few of LinuxCNC's samples were compared"
        print(f"{arcs} arcs of {compared} LinuxCNC samples agree with rs274; not compared: "
              f"{len(refused)} it refuses by itself, {len(otherwise)} whose path words arcview passes over, "
              + ", ".join(f"{name} ({why})" for name, why in NOT_COMPARED.items()))
        root = os.path.realpath(ORACLE_DIR)
        for path in refused:
            print(f"  rs274 refused {os.path.relpath(path, root)}")
        for path in otherwise:
            print(f"  drawn otherwise {os.path.relpath(path, root)}")


if __name__ == "__main__":
    main()
