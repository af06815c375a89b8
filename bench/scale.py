"""arcview at scale against the plain static-buffer program (bench/StaticArcs.cpp) and Open3D
(bench/scale_open3d.py): scenes of 1,000 to 1,000,000 random arcs (bench/scale_scenes.py), the
three programs alternating for each size, each run orbiting a degree a frame and printing one
JSON line. Peak memory is the run's maximum resident set as the kernel reports it at the end
(wait4, what `time -v` prints). A run that passes the wall-time cap is killed and shown as
"timed out", one that passes the memory cap as "over memory"; Open3D is left out of the largest
scene when its run of the one before took more than half the cap.

    python3 bench/scale.py BUILD_DIR     (Debian's Python: it needs python3-open3d and matplotlib)

ARCVIEW_SCALE_RUNS (3): runs of each program per size, 1 for the largest;
ARCVIEW_SCALE_TIMEOUT (120): seconds a run may take; ARCVIEW_SCALE_MEMORY_MIB (12000): its cap;
ARCVIEW_SCALE_COUNTS: the sizes, comma-separated.
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scale_scenes  # noqa: E402

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-release")
OUT = os.path.join(BUILD, "scale")
RUNS = int(os.environ.get("ARCVIEW_SCALE_RUNS", "3"))
TIMEOUT = float(os.environ.get("ARCVIEW_SCALE_TIMEOUT", "120"))
MEMORY_MIB = float(os.environ.get("ARCVIEW_SCALE_MEMORY_MIB", "12000"))
COUNTS = [int(c) for c in os.environ.get("ARCVIEW_SCALE_COUNTS", "").split(",") if c] or list(scale_scenes.COUNTS)
# frames of orbit a run times: fewer for the larger scenes, whose frames take seconds
FRAMES = {1_000: 60, 10_000: 30, 100_000: 10, 1_000_000: 3}
PROGRAMS = ("arcview", "static", "open3d")
HERE = os.path.dirname(os.path.abspath(__file__))


def command(program, scene, frames):
    if program == "arcview":
        return [os.path.join(BUILD, "arcview"), scene, "--bench-orbit", str(frames)]
    if program == "static":
        return [os.path.join(BUILD, "bench", "static_arcs"), scene, str(frames)]
    return [sys.executable, os.path.join(HERE, "scale_open3d.py"), scene, str(frames)]


def resident_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def run(program, scene, frames):
    """The run's JSON line as a dict with its wall seconds and peak MiB, or {"failed": why}."""
    with tempfile.TemporaryFile(mode="w+") as out, tempfile.TemporaryFile(mode="w+") as err:
        started = time.monotonic()
        process = subprocess.Popen(command(program, scene, frames), cwd=BUILD, stdout=out, stderr=err)
        failed = None
        while True:
            done, status, usage = os.wait4(process.pid, os.WNOHANG)
            if done:
                break
            if time.monotonic() - started > TIMEOUT:
                failed = "timed out"
            elif resident_mib(process.pid) > MEMORY_MIB:
                failed = "over memory"
            if failed:
                process.kill()
                os.wait4(process.pid, 0)
                return {"failed": failed, "wall": time.monotonic() - started}
            time.sleep(0.02)
        process.returncode = os.waitstatus_to_exitcode(status)
        wall = time.monotonic() - started
        out.seek(0)
        lines = [line for line in out.read().splitlines() if line.startswith("{")]
        if process.returncode != 0 or not lines:
            err.seek(0)
            tail = err.read().strip().splitlines()[-1:] or [""]
            return {"failed": f"exit {process.returncode}", "detail": tail[0][:100], "wall": wall}
        result = json.loads(lines[-1])
        result.update(wall=wall, peakMiB=usage.ru_maxrss / 1024)
        return result


def measure():
    results = {}
    open3d_slow = False
    for count in COUNTS:
        scene = scale_scenes.ensure_scene(os.path.join(OUT, "scenes"), count)
        largest = count == max(COUNTS) and count >= 1_000_000
        rounds = 1 if largest else RUNS
        programs = [p for p in PROGRAMS if not (p == "open3d" and largest and open3d_slow)]
        results[count] = {p: [] for p in PROGRAMS}
        for _ in range(rounds):
            for program in programs:
                r = run(program, scene, FRAMES.get(count, 10))
                results[count][program].append(r)
                print(f"  {count:>9} {program:8} " + (f"{r['failed']} {r.get('detail', '')}" if "failed" in r else
                      f"first {r['firstFrameMs']:.0f} ms, frame {r['meanFrameMs']:.1f} ms, "
                      f"{r['peakMiB']:.0f} MiB" + (f", pick {r['pickMs']:.2f} ms" if "pickMs" in r else "")),
                      flush=True)
        if not largest:
            o3d = results[count]["open3d"]
            open3d_slow = any("failed" in r or r["wall"] > TIMEOUT / 2 for r in o3d)
    return results


KEYS = (("firstFrameMs", "first frame (ms)"), ("meanFrameMs", "mean orbit frame (ms)"),
        ("peakMiB", "peak memory (MiB)"))


def value(runs, key):
    good = [r[key] for r in runs if "failed" not in r and key in r]
    if good:
        return statistics.median(good)
    failed = [r["failed"] for r in runs if "failed" in r]
    return failed[0] if failed else None


def ratio(a_runs, b_runs, key):
    """Median of the rounds' ratios: the programs ran alternately, so each round is a pair."""
    pairs = [a[key] / b[key] for a, b in zip(a_runs, b_runs)
             if "failed" not in a and "failed" not in b and b.get(key)]
    return statistics.median(pairs) if pairs else None


def cell(v, digits=1):
    if v is None:
        return "-"
    if isinstance(v, str):
        return v
    return f"{v:,.{digits}f}"


def table(results):
    rows = ["| arcs | figure | arcview | static | Open3D | arcview / static | arcview / Open3D |",
            "|---:|---|---:|---:|---:|---:|---:|"]
    for count, by in results.items():
        for key, label in KEYS:
            rows.append(f"| {count:,} | {label} | " + " | ".join(cell(value(by[p], key)) for p in PROGRAMS)
                        + f" | {cell(ratio(by['arcview'], by['static'], key), 3)}"
                        + f" | {cell(ratio(by['arcview'], by['open3d'], key), 3)} |")
        rows.append(f"| {count:,} | pick at the centre (ms) | {cell(value(by['arcview'], 'pickMs'), 2)} "
                    "| | | | |")
    return "\n".join(rows)


def targets(results):
    rows = ["| arcs | target | measured | met |", "|---:|---|---:|---|"]

    def add(count, text, measured, ok):
        rows.append(f"| {count:,} | {text} | {measured} | {'yes' if ok else 'no'} |")

    def bound(count, text, v, limit, digits=3):
        add(count, text, cell(v, digits), isinstance(v, float) and v <= limit)

    if 100_000 in results:
        by = results[100_000]
        bound(100_000, "mean frame <= 0.08 x static's", ratio(by["arcview"], by["static"], "meanFrameMs"), 0.08)
        bound(100_000, "first frame <= 0.35 x static's", ratio(by["arcview"], by["static"], "firstFrameMs"), 0.35)
        bound(100_000, "first frame <= 0.1 x Open3D's", ratio(by["arcview"], by["open3d"], "firstFrameMs"), 0.1)
        bound(100_000, "peak memory <= 0.6 x static's", ratio(by["arcview"], by["static"], "peakMiB"), 0.6)
        bound(100_000, "peak memory <= 0.15 x Open3D's", ratio(by["arcview"], by["open3d"], "peakMiB"), 0.15)
        pick = value(by["arcview"], "pickMs")
        add(100_000, "pick < 10 ms", cell(pick, 2), isinstance(pick, float) and pick < 10)
    if 1_000_000 in results:
        runs = results[1_000_000]["arcview"]
        opened = any("failed" not in r for r in runs)
        add(1_000_000, "opens", "yes" if opened else cell(value(runs, "firstFrameMs")), opened)
        frame = value(runs, "meanFrameMs")
        add(1_000_000, "orbit frame < 1 s", cell(frame) + " ms" if isinstance(frame, float) else cell(frame),
            isinstance(frame, float) and frame < 1000)
        pick = value(runs, "pickMs")
        add(1_000_000, "pick < 20 ms", cell(pick, 2), isinstance(pick, float) and pick < 20)
    return "\n".join(rows)


def plot(results, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    figure, axes = plt.subplots(figsize=(7, 4.5), dpi=100)
    for program, label in zip(PROGRAMS, ("arcview", "static buffer", "Open3D")):
        points = [(count, value(by[program], "meanFrameMs")) for count, by in results.items()]
        points = [(c, v) for c, v in points if isinstance(v, float)]
        if points:
            axes.plot(*zip(*points), marker="o", label=label)
    axes.set_xscale("log")
    axes.set_yscale("log")
    axes.set_xlabel("arcs")
    axes.set_ylabel("mean frame while orbiting (ms)")
    axes.set_title("Frame time against arcs (1280 x 720, 4 samples, llvmpipe)")
    axes.grid(True, which="both", alpha=0.3)
    axes.legend()
    figure.tight_layout()
    figure.savefig(path)


def main():
    os.makedirs(OUT, exist_ok=True)
    print(f"scale: {', '.join(f'{c:,}' for c in COUNTS)} arcs; {RUNS} runs each, alternating; cap {TIMEOUT:.0f} s")
    results = measure()
    with open(os.path.join(OUT, "results.json"), "w") as f:
        json.dump({str(k): v for k, v in results.items()}, f, indent=1)
    print()
    print(table(results))
    print()
    print(targets(results))
    plot(results, os.path.join(OUT, "frame-times.png"))
    print(f"\nplot: {os.path.join(OUT, 'frame-times.png')}")


if __name__ == "__main__":
    main()
