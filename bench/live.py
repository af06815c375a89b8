"""The live link against opening the same arcs from a file, side by side in one run.

    python3 bench/live.py BUILD_DIR

- 100,000 arcs sent by one client from the first byte to its `synced`, against `arcview FILE`'s
  time from its start to its first presented frame (the same arcs, one a line), alternating;
- one arc sent to an idle viewer, to its `synced`: in the start-up scene, and into the
  100,000-arc scene;
- the viewer's frame while 1,000,000 arcs stream in, against its frame for the same scene at
  rest (drawing continuously, the frames counted from its notices).

The viewer says when it presents a frame through ARCVIEW_NOTICE_FILE, the variable its tests use.
ARCVIEW_LIVE_RUNS (3): runs of each side; ARCVIEW_LIVE_LARGE (1000000): arcs of the streamed scene.
"""

import os
import random
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scale_scenes  # noqa: E402

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-release")
BINARY = os.path.join(BUILD, "arcview")
RUNS = int(os.environ.get("ARCVIEW_LIVE_RUNS", "3"))
LARGE = int(os.environ.get("ARCVIEW_LIVE_LARGE", "1000000"))
FOLDER = tempfile.mkdtemp(prefix="arcview-live-bench-")


def lines_of(count):
    """count random arcs of the scale benchmark, one a line."""
    path = os.path.join(FOLDER, f"arcs-{count}.ndjson")
    if not os.path.exists(path):
        rng = random.Random(scale_scenes.SEED * 10_000_019 + count)
        with open(path, "w") as out:
            for _ in range(count):
                out.write(scale_scenes.arc_json(scale_scenes.random_arc(rng)) + "\n")
    return path


def frames_said(notes):
    with open(notes) as f:
        return sum(1 for line in f if line.startswith("frame "))


def start(args, notes):
    open(notes, "w").close()
    return subprocess.Popen([BINARY, *args], env=dict(os.environ, ARCVIEW_NOTICE_FILE=notes),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def until(condition, timeout=300):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError("the viewer did not get there")
        time.sleep(0.002)


def file_first_frame(path):
    notes = os.path.join(FOLDER, "file.notes")
    began = time.monotonic()
    viewer = start([path], notes)
    until(lambda: frames_said(notes) >= 1)
    seconds = time.monotonic() - began
    viewer.terminate()
    viewer.wait()
    return seconds


class Listening:
    def __init__(self, args=()):
        self.path = os.path.join(FOLDER, "live.sock")
        self.notes = os.path.join(FOLDER, "live.notes")
        self.viewer = start(["--listen", self.path, *args], self.notes)
        until(lambda: os.path.exists(self.path) and frames_said(self.notes) >= 2)
        time.sleep(1.0)  # idle: the start-up frames are over
        self.client = socket.socket(socket.AF_UNIX)
        self.client.connect(self.path)
        self.syncs = 0

    def send_and_sync(self, data):
        self.syncs += 1
        began = time.monotonic()
        self.client.sendall(data + b'{"sync": %d}\n' % self.syncs)
        answer = b""
        while b"}" not in answer:
            answer += self.client.recv(256)
        return time.monotonic() - began

    def close(self):
        self.client.close()
        self.viewer.terminate()
        self.viewer.wait()


def one_arc_times(live, samples=15):
    times = []
    for _ in range(samples):
        time.sleep(0.7)  # the viewer idles again
        times.append(live.send_and_sync(b'{"center": [50, 50, 50], "radius": 1}\n'))
    return statistics.median(times)


def frame_ms(notes, seconds):
    before, began = frames_said(notes), time.monotonic()
    time.sleep(seconds)
    frames = frames_said(notes) - before
    return (time.monotonic() - began) * 1000 / max(frames, 1)


def main():
    medium = lines_of(100_000)
    with open(medium, "rb") as f:
        data = f.read()
    files, streams, into = [], [], []
    for _ in range(RUNS):
        files.append(file_first_frame(medium))
        live = Listening()
        streams.append(live.send_and_sync(data))
        into.append(one_arc_times(live, 5))
        live.close()
    live = Listening()
    idle_one = one_arc_times(live)
    live.close()
    print(f"100,000 arcs: file to its first frame {statistics.median(files):.3f} s, stream to synced "
          f"{statistics.median(streams):.3f} s: {statistics.median(streams) / statistics.median(files):.2f} "
          f"(target 1.2)")
    print(f"one arc at an idle viewer to synced: {idle_one * 1000:.1f} ms at the median (target 50); "
          f"into the 100,000-arc scene {statistics.median(into) * 1000:.1f} ms")

    large = lines_of(LARGE)
    with open(large, "rb") as f:
        data = f.read()
    live = Listening(["--continuous"])
    # paced over some seconds, as a program that makes its arcs sends them, so that the frames
    # counted are drawn while arcs still come in (unpaced, they are all read within a frame or two)
    sender = subprocess.Popen([sys.executable, "-c", (
        "import socket, sys, time\n"
        "s = socket.socket(socket.AF_UNIX); s.connect(sys.argv[1])\n"
        "lines = open(sys.argv[2], 'rb').read().splitlines(keepends=True)\n"
        "share = len(lines) // 40 + 1\n"
        "for at in range(0, len(lines), share):\n"
        "    s.sendall(b''.join(lines[at:at + share])); time.sleep(0.2)\n"
        "s.sendall(b'{\"sync\": 1}\\n')\n"
        "while b'}' not in s.recv(256): pass\n"), live.path, large])
    time.sleep(1.0)
    before, began = frames_said(live.notes), time.monotonic()
    while sender.poll() is None and time.monotonic() - began < 3600:
        time.sleep(0.05)
    streaming = (time.monotonic() - began) * 1000 / max(frames_said(live.notes) - before, 1)
    resting = frame_ms(live.notes, 5.0)
    live.close()
    print(f"{LARGE:,} arcs: frame while they stream in {streaming:.0f} ms, at rest {resting:.0f} ms: "
          f"{streaming / resting:.2f} (target 2)")


if __name__ == "__main__":
    main()
