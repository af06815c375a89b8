"""Whole-program benchmarks of arcview against the baseline viewer (bench/baseline.cpp), each
figure taken for both in the same run, alternating, and quoted as the median of the ratios of
the pairs: time to the first presented frame, mean frame time while drawing continuously, peak
resident memory, processor time of an untouched visible window, and while iconified. Then the
start-up of both, phase by phase. The frame hook is preloaded into both programs; neither is
built differently for it."""

import os
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build-release"
RUNS = int(os.environ.get("ARCVIEW_BENCH_RUNS", "5"))
IDLE_RUNS = int(os.environ.get("ARCVIEW_BENCH_IDLE_RUNS", "3"))
IDLE_SECONDS = 10
FRAMES = 400  # the hook ignores the first 100
ARCVIEW = [os.path.abspath(os.path.join(BUILD, "arcview"))]
BASELINE = [os.path.abspath(os.path.join(BUILD, "baseline"))]
HOOK = os.path.abspath(os.path.join(BUILD, "bench", "libframe_hook.so"))
PHASES = os.path.abspath(os.path.join(BUILD, "startup_phases"))
TITLE = "Dear ImGui GLFW+OpenGL3 example"
median = statistics.median


def timed_run(command):
    """(seconds to the first frame, mean seconds a frame, peak resident MiB) of one run."""
    with tempfile.NamedTemporaryFile(mode="r") as result:
        env = dict(os.environ, LD_PRELOAD=HOOK, ARCVIEW_BENCH_FRAMES=str(FRAMES),
                   ARCVIEW_BENCH_OUT=result.name)
        started = time.monotonic()
        process = subprocess.Popen(command, cwd=BUILD, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = status
        first, frame = map(float, result.read().split())
    return first - started, frame, usage.ru_maxrss / 1024


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def window_of(process):
    return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid),
                           "--name", TITLE], capture_output=True, text=True, timeout=60).stdout.split()[0]


def idle_cpu(command, iconify=False, seconds=IDLE_SECONDS):
    """Processor seconds used over seconds of a window nobody touches (or that is iconified)."""
    process = subprocess.Popen(command, cwd=BUILD, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = window_of(process)
        time.sleep(2)  # start-up, and the frames that follow the last event
        if iconify:
            subprocess.run(["xdotool", "windowminimize", "--sync", window], check=True, timeout=30)
            time.sleep(1)
        before = cpu_seconds(process.pid)
        time.sleep(seconds)
        return cpu_seconds(process.pid) - before
    finally:
        process.kill()
        process.wait()


def startup_phases(baseline):
    runs = []
    for _ in range(RUNS):
        out = subprocess.run([PHASES] + (["--baseline"] if baseline else []), cwd=BUILD, check=True,
                             capture_output=True, text=True, timeout=60).stdout
        runs.append({name: float(ms) for name, ms in (line.split() for line in out.splitlines())})
    return {name: median(run[name] for run in runs) for name in runs[0]}


def main():
    keys = ("first", "frame", "memory")
    figures = {name: {key: [] for key in keys} for name in ("arcview", "baseline")}
    ratios = {key: [] for key in keys}
    for _ in range(RUNS):
        pair = {"arcview": timed_run(ARCVIEW + ["--continuous"]), "baseline": timed_run(BASELINE)}
        for i, key in enumerate(keys):
            for name in pair:
                figures[name][key].append(pair[name][i])
            ratios[key].append(pair["arcview"][i] / pair["baseline"][i])
    idle = {"arcview": [], "baseline": []}
    for _ in range(IDLE_RUNS):
        idle["arcview"].append(idle_cpu(ARCVIEW))
        idle["baseline"].append(idle_cpu(BASELINE))
    openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        iconified = {name: idle_cpu(command, iconify=True, seconds=3) / 3 * 100
                     for name, command in (("arcview", ARCVIEW), ("baseline", BASELINE))}
    finally:
        openbox.terminate()
        openbox.wait()

    print(f"{RUNS} pairs, alternating; medians (idle: {IDLE_RUNS} each)\n")
    print("| figure | arcview | baseline | arcview / baseline | target |")
    print("|---|---|---|---|---|")
    rows = [("time to first frame", "ms", "first", 1000, "at most 0.40"),
            ("mean frame time, 1280x720, drawing continuously", "ms", "frame", 1000, "at most 0.95"),
            ("peak resident memory", "MiB", "memory", 1, "at most 0.50")]
    for label, unit, key, scale, target in rows:
        print(f"| {label} | {median(figures['arcview'][key]) * scale:.2f} {unit} | "
              f"{median(figures['baseline'][key]) * scale:.2f} {unit} | {median(ratios[key]):.3f} | {target} |")
    print(f"| processor time over {IDLE_SECONDS} s of an untouched visible window | "
          f"{median(idle['arcview']):.2f} s | {median(idle['baseline']):.2f} s | | under 0.3 s |")
    print(f"| processor use while iconified | {iconified['arcview']:.1f} % | "
          f"{iconified['baseline']:.1f} % | | about zero |")

    own, floor = startup_phases(False), startup_phases(True)
    print("\nStart-up by phase, milliseconds (medians; time before main is the rest of the first-frame figure)\n")
    print("| phase | arcview | baseline |")
    print("|---|---|---|")
    for phase in own:
        print(f"| {phase} | {own[phase]:.1f} | {floor[phase]:.1f} |")
    print(f"| total | {sum(own.values()):.1f} | {sum(floor.values()):.1f} |")


if __name__ == "__main__":
    main()
