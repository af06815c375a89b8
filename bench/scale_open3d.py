"""Open3D's way to draw many arcs, measured beside arcview at scale: one LineSet of the same
segments as bench/StaticArcs.cpp (one a degree), in a Visualizer window of 1280 x 720 that
turns a degree a frame with ViewControl.rotate, printing the same JSON line as arcview's drive.
Run with Debian's Python, which has python3-open3d:

    python3 bench/scale_open3d.py FILE FRAMES
"""

import json
import math
import os
import sys
import time

import numpy as np
import open3d as o3d

WIDTH, HEIGHT = 1280, 720
STEP_DEGREES = 1.0
# ViewControl.rotate turns 0.003 radians for each pixel the cursor moves
RADIANS_PER_PIXEL = 0.003


def ms_since_process_start():
    with open("/proc/self/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    start = int(fields[19]) / os.sysconf("SC_CLK_TCK")
    return (time.clock_gettime(time.CLOCK_BOOTTIME) - start) * 1000.0


def segments_of(arcs):
    """(points, lines): each arc cut into one segment a whole degree of its sweep (at least one)."""
    c = np.array([a["center"] for a in arcs], dtype=float)
    n = np.array([a["normal"] for a in arcs], dtype=float)
    u = np.array([a["startDirection"] for a in arcs], dtype=float)
    r = np.array([a["radius"] for a in arcs], dtype=float)
    sweep = np.radians(np.array([a["sweepDegrees"] for a in arcs], dtype=float))
    n /= np.linalg.norm(n, axis=1, keepdims=True)
    u /= np.linalg.norm(u, axis=1, keepdims=True)
    v = np.cross(n, u)
    segments = np.maximum(1, np.ceil(np.abs(np.degrees(sweep)))).astype(np.int64)
    per_arc = segments + 1
    arc = np.repeat(np.arange(len(arcs)), per_arc)
    first = np.cumsum(per_arc) - per_arc
    i = np.arange(per_arc.sum()) - np.repeat(first, per_arc)
    t = (sweep[arc] * i / segments[arc])[:, None]
    points = c[arc] + r[arc, None] * (np.cos(t) * u[arc] + np.sin(t) * v[arc])
    starts = np.arange(len(points))[i < segments[arc]]
    lines = np.stack([starts, starts + 1], axis=1).astype(np.int32)
    return points, lines


def median(values):
    s = sorted(values)
    h = len(s) // 2
    return s[h] if len(s) % 2 else (s[h - 1] + s[h]) / 2


def main():
    path, frames = sys.argv[1], int(sys.argv[2])
    with open(path) as f:
        arcs = json.load(f)["arcs"]
    points, lines = segments_of(arcs)
    line_set = o3d.geometry.LineSet(o3d.utility.Vector3dVector(points), o3d.utility.Vector2iVector(lines))
    del points, lines
    visualizer = o3d.visualization.Visualizer()
    if not visualizer.create_window(width=WIDTH, height=HEIGHT):
        sys.exit("scale_open3d: no window")
    visualizer.add_geometry(line_set)
    view = visualizer.get_view_control()
    step = math.radians(STEP_DEGREES) / RADIANS_PER_PIXEL
    first_ms, times, last = 0.0, [], time.monotonic()
    for frame in range(frames + 1):
        now = time.monotonic()
        if frame == 1:
            first_ms = ms_since_process_start()
        elif frame > 1:
            times.append((now - last) * 1000.0)
        last = now
        if frame > 0:
            view.rotate(step, 0.0)
        visualizer.update_renderer()
        visualizer.poll_events()
    times.append((time.monotonic() - last) * 1000.0)
    visualizer.destroy_window()
    print(json.dumps({"program": "open3d", "arcs": len(arcs), "frames": len(times), "firstFrameMs": first_ms,
                      "meanFrameMs": sum(times) / len(times), "medianFrameMs": median(times)}), flush=True)


if __name__ == "__main__":
    main()
