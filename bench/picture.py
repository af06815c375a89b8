"""--screenshot against the window: `arcview FILE --screenshot out.png` beside `arcview FILE`'s
time from its start to its first presented frame, the same 100,000 random arcs of the scale
benchmark (bench/scale_scenes.py) at the same size, alternating, so that the picture's cost
shows as a ratio to the window's. The window says when it presents a frame through
ARCVIEW_NOTICE_FILE, the variable its tests use; it needs a display, the picture none.

    python3 bench/picture.py BUILD_DIR     ARCVIEW_PICTURE_RUNS (5): runs of each side
                                           ARCVIEW_PICTURE_SIZE (1920x1080): both sides' size
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scale_scenes  # noqa: E402

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-release")
BINARY = os.path.join(BUILD, "arcview")
RUNS = int(os.environ.get("ARCVIEW_PICTURE_RUNS", "5"))
SIZE = os.environ.get("ARCVIEW_PICTURE_SIZE", "1920x1080")
ARCS = 100_000


def until(condition, timeout=120):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError("the viewer presented no frame")
        time.sleep(0.002)


def window_first_frame(scene, folder):
    notes = os.path.join(folder, "window.notes")
    open(notes, "w").close()

    def presented():
        with open(notes) as f:
            return any(line.startswith("frame ") for line in f)

    began = time.monotonic()
    viewer = subprocess.Popen([BINARY, scene, "--size", SIZE], env=dict(os.environ, ARCVIEW_NOTICE_FILE=notes),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    until(presented)
    seconds = time.monotonic() - began
    viewer.terminate()
    viewer.wait()
    return seconds


def picture(scene, folder):
    began = time.monotonic()
    subprocess.run([BINARY, scene, "--size", SIZE, "--screenshot", os.path.join(folder, "picture.png")],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.monotonic() - began


def main():
    folder = tempfile.mkdtemp(prefix="arcview-picture-bench-")
    scene = scale_scenes.ensure_scene(os.path.join(BUILD, "scale"), ARCS)
    windows, pictures = [], []
    # one of each first, not counted: the file and the driver's caches are warm for both
    window_first_frame(scene, folder)
    picture(scene, folder)
    for _ in range(RUNS):
        windows.append(window_first_frame(scene, folder))
        pictures.append(picture(scene, folder))
    shutil.rmtree(folder)
    window_s, picture_s = statistics.median(windows), statistics.median(pictures)
    ratios = sorted(p / w for p, w in zip(pictures, windows))
    print(f"{ARCS:,} arcs at {SIZE}, median of {RUNS}, alternating")
    print(f"| {'command':34} | {'time (s)':>8} | {'x window':>8} |")
    print(f"|{'-' * 36}|{'-' * 10}|{'-' * 10}|")
    print(f"| {'FILE: to its first presented frame':34} | {window_s:8.3f} | {1.0:8.2f} |")
    print(f"| {'FILE --screenshot':34} | {picture_s:8.3f} | {picture_s / window_s:8.2f} |")
    print(f"pair by pair, --screenshot / window: {ratios[0]:.2f} to {ratios[-1]:.2f}")


if __name__ == "__main__":
    main()
