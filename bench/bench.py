"""Whole-program benchmarks of arcview against the baseline viewer, each figure measured in the
same run for both, in alternating order: time to the first presented frame, mean frame time,
peak resident memory, and processor use while iconified. The frame hook is preloaded into both
programs; neither is changed for the measurement."""

import os
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build-release"
RUNS = int(os.environ.get("ARCVIEW_BENCH_RUNS", "5"))
FRAMES = 400  # the hook ignores the first 100
PROGRAMS = {"arcview": os.path.join(BUILD, "arcview"), "baseline": os.path.join(BUILD, "baseline")}
HOOK = os.path.abspath(os.path.join(BUILD, "bench", "libframe_hook.so"))
TITLE = "Dear ImGui GLFW+OpenGL3 example"


def timed_run(program):
    """(seconds to the first frame, mean seconds a frame, peak resident MiB) of one run."""
    with tempfile.NamedTemporaryFile(mode="r") as result:
        env = dict(os.environ, LD_PRELOAD=HOOK, ARCVIEW_BENCH_FRAMES=str(FRAMES),
                   ARCVIEW_BENCH_OUT=result.name)
        started = time.monotonic()
        process = subprocess.Popen([os.path.abspath(program)], cwd=BUILD, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = status
        first, frame = map(float, result.read().split())
    return first - started, frame, usage.ru_maxrss / 1024


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def iconified_cpu(program, seconds=3.0):
    """Processor use, in percent of one core, while the window is minimised."""
    process = subprocess.Popen([os.path.abspath(program)], cwd=BUILD, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                 str(process.pid), "--name", TITLE], capture_output=True,
                                text=True, timeout=60).stdout.split()[0]
        time.sleep(1)
        subprocess.run(["xdotool", "windowminimize", "--sync", window], check=True, timeout=30)
        time.sleep(1)
        before = cpu_seconds(process.pid)
        time.sleep(seconds)
        return 100 * (cpu_seconds(process.pid) - before) / seconds
    finally:
        process.kill()
        process.wait()


def main():
    figures = {name: {"first": [], "frame": [], "memory": []} for name in PROGRAMS}
    ratios = {"first": [], "frame": [], "memory": []}
    for _ in range(RUNS):
        pair = {name: timed_run(path) for name, path in PROGRAMS.items()}
        for i, key in enumerate(("first", "frame", "memory")):
            for name in PROGRAMS:
                figures[name][key].append(pair[name][i])
            ratios[key].append(pair["arcview"][i] / pair["baseline"][i])
    openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        idle = {name: iconified_cpu(path) for name, path in PROGRAMS.items()}
    finally:
        openbox.terminate()
        openbox.wait()

    median = statistics.median
    rows = [
        ("time to first frame", "ms", "first", 1000),
        ("mean frame time, 1280x720", "ms", "frame", 1000),
        ("peak resident memory", "MiB", "memory", 1),
    ]
    print(f"{RUNS} runs each, alternating; medians\n")
    print(f"| figure | arcview | baseline | arcview / baseline |")
    print(f"|---|---|---|---|")
    for label, unit, key, scale in rows:
        print(f"| {label} | {median(figures['arcview'][key]) * scale:.2f} {unit} | "
              f"{median(figures['baseline'][key]) * scale:.2f} {unit} | {median(ratios[key]):.3f} |")
    print(f"| CPU while iconified | {idle['arcview']:.1f} % | {idle['baseline']:.1f} % | |")


if __name__ == "__main__":
    main()
