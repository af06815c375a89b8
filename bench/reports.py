"""arcview's reports of many arcs against its picture of the same files: --json and --ndjson
FILE beside --screenshot FILE, and beside reading the files alone (an --select past the last
arc, which stops the program once every file is read), so that the report's cost shows as a
ratio to the picture's and its memory as a ratio to what the arcs themselves take. Two scenes:
100,000 random arcs as a JSON document (bench/scale_scenes.py) and a DXF drawing of one ARC
inserted as a 1,000 x 1,000 grid (a MINSERT, a million arcs). Each figure is the median of the
runs, the four commands alternating; time is wall time, memory the peak resident set the
kernel reports at the end (wait4, what `time -v` prints). The reports go to /dev/null.

    python3 bench/reports.py BUILD_DIR     ARCVIEW_REPORT_RUNS (3): runs of each command
"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scale_scenes  # noqa: E402

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-release")
OUT = os.path.join(BUILD, "reports")
RUNS = int(os.environ.get("ARCVIEW_REPORT_RUNS", "3"))
GRID = 1000


def grid_drawing(path, side=GRID):
    """An ARC of radius 1 in a block, inserted side x side times, 3 apart."""
    def g(code, value):
        return f"{code}\n{value}\n"
    text = (g(0, "SECTION") + g(2, "BLOCKS") + g(0, "BLOCK") + g(8, "0") + g(2, "CELL") + g(70, 0) +
            g(10, 0) + g(20, 0) + g(30, 0) + g(0, "ARC") + g(8, "Rim") + g(10, 0) + g(20, 0) + g(30, 0) +
            g(40, 1) + g(50, 0) + g(51, 270) + g(0, "ENDBLK") + g(0, "ENDSEC") +
            g(0, "SECTION") + g(2, "ENTITIES") + g(0, "INSERT") + g(5, "2A") + g(8, "0") + g(2, "CELL") +
            g(10, 0) + g(20, 0) + g(30, 0) + g(70, side) + g(71, side) + g(44, 3) + g(45, 3) +
            g(0, "ENDSEC") + g(0, "EOF"))
    if not os.path.exists(path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    return path


COMMANDS = (
    ("read", "files read, nothing else", lambda scene: [scene, "--select", "999999999"]),
    ("json", "--json", lambda scene: ["--json", scene]),
    ("ndjson", "--ndjson", lambda scene: ["--ndjson", scene]),
    ("picture", "--screenshot", lambda scene: [scene, "--screenshot", os.path.join(OUT, "picture.png")]),
)


def run(arguments):
    """(wall seconds, peak MiB) of one run of arcview with its output thrown away."""
    with open(os.devnull, "w") as devnull:
        started = time.monotonic()
        process = subprocess.Popen([os.path.join(BUILD, "arcview"), *arguments], cwd=BUILD,
                                   stdout=devnull, stderr=devnull)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.monotonic() - started
    code = os.waitstatus_to_exitcode(status)
    # the out-of-range selection is refused with 2 once the files are read
    if code not in (0, 2):
        raise SystemExit(f"arcview {' '.join(arguments)} exited with {code}")
    return wall, usage.ru_maxrss / 1024


def measure(scene):
    runs = {name: [] for name, _, _ in COMMANDS}
    for _ in range(RUNS):
        for name, _, arguments in COMMANDS:
            runs[name].append(run(arguments(scene)))
    return {name: (statistics.median(r[0] for r in rs), statistics.median(r[1] for r in rs))
            for name, rs in runs.items()}


def main():
    scenes = (("100,000 arcs (JSON)", scale_scenes.ensure_scene(os.path.join(OUT, "scenes"), 100_000)),
              (f"{GRID:,} x {GRID:,} MINSERT (DXF)", grid_drawing(os.path.join(OUT, "scenes", "grid.dxf"))))
    for title, scene in scenes:
        figures = measure(scene)
        picture_s, _ = figures["picture"]
        _, read_mib = figures["read"]
        print(f"\n{title}, median of {RUNS}")
        print(f"| {'command':26} | {'time (s)':>8} | {'x picture':>9} | {'peak (MiB)':>10} | {'x read':>6} |")
        print(f"|{'-' * 28}|{'-' * 10}|{'-' * 11}|{'-' * 12}|{'-' * 8}|")
        for name, label, _ in COMMANDS:
            seconds, mib = figures[name]
            print(f"| {label:26} | {seconds:8.2f} | {seconds / picture_s:9.2f} | {mib:10.0f} | "
                  f"{mib / read_mib:6.2f} |")


if __name__ == "__main__":
    main()
