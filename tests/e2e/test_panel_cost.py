"""The panel over a large scene costs what it costs over one arc: a caret blinking in the list's
filter field, a header opened and a row hovered draw the panel over the kept scene, never the
100,000 arcs again."""

import json
import os
import random
import signal
import time
import unittest

from harness import Viewer, differing_pixels, make_workdir, xdotool
from test_idle import processor_seconds

ARCS = 100_000
FILES_HEADER = (60, 314)
PLACEMENT_HEADER = (200, 264)
FILTER_FIELD = (130, 454)  # under one file of no layers and the section's buttons and boxes
FIELD_START = (16, 446, 40, 462)  # where the empty field's caret blinks
PANEL_SPOT = (300, 133)
BLINK_SECONDS = 10


def many_arcs(workdir):
    rng = random.Random(20270102)
    path = os.path.join(workdir, "many.ndjson")
    with open(path, "w") as f:
        for _ in range(ARCS):
            arc = {"center": [rng.uniform(-500, 500), rng.uniform(-300, 300), 0],
                   "radius": rng.uniform(1, 8), "sweep": rng.uniform(30, 360)}
            f.write(json.dumps(arc) + "\n")
    return path


def frames_to_show_click(viewer, at):
    """The frames the viewer draws from a click on at until its panel is the one it settles on,
    and whether the click changed the panel at all. The press and release are queued while the
    viewer is stopped, so that its first frame after is the first to know of them; each frame's
    panel is told apart by the digest the viewer says of it."""
    viewer.move(*at)
    viewer.settle()
    mark = len(viewer.notices())
    os.kill(viewer.process.pid, signal.SIGSTOP)
    xdotool("mousedown", "1")
    xdotool("mouseup", "1")
    os.kill(viewer.process.pid, signal.SIGCONT)
    viewer.note_input()
    viewer.settle()
    notices = viewer.notices()
    before = [d for word, d in notices[:mark] if word == "panel"][-1]
    panels = [d for word, d in notices[mark:] if word == "panel"]
    return panels.index(panels[-1]) + 1, panels[-1] != before


class PanelCost(unittest.TestCase):
    def test_a_caret_and_a_header_over_many_arcs_draw_only_the_panel(self):
        workdir = make_workdir()
        path = many_arcs(workdir)
        with Viewer(workdir=workdir, args=[path], title="arcview - many.ndjson") as viewer:
            viewer.move(*PANEL_SPOT)
            viewer.settle()
            scenes = viewer.count("scene")
            header_frames, opened = frames_to_show_click(viewer, FILES_HEADER)
            viewer.click(FILTER_FIELD)
            viewer.settle()
            field = FIELD_START
            start = processor_seconds(viewer.process.pid)
            frames = viewer.frames()
            crops = set()
            deadline = time.time() + BLINK_SECONDS
            while time.time() < deadline:
                image = viewer.screenshot()
                crops.add(bytes(c for yy in range(field[1], field[3]) for xx in range(field[0], field[2])
                                for c in image.pixel(xx, yy)))
                time.sleep(0.2)
            used = processor_seconds(viewer.process.pid) - start
            blinked = viewer.frames() - frames
            viewer.click(PLACEMENT_HEADER)
            viewer.settle()
            redrawn = viewer.count("scene") - scenes
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))
        self.assertGreater(len(crops), 1, "no caret blinked")
        self.assertGreater(blinked, 5)
        # one redraw of the scene takes about 0.6 s of three cores; the caret's frames over the
        # kept scene some 15 ms each, 0.3 s in all (docs/PERFORMANCE.md)
        self.assertLess(used, 2.0, f"{used:.2f} s of processor time in {BLINK_SECONDS} s of a blinking caret")
        self.assertEqual(redrawn, 0, "the panel's clicks drew the scene again")
        # the press's frame, the release's that opens the header, and the one after, in which
        # the panel has grown to what it opened: the library fits a window to its contents
        # from the frame after they change
        self.assertTrue(opened, "the header's click changed nothing")
        self.assertLessEqual(header_frames, 3, f"the header's click showed in full only in frame {header_frames}")


if __name__ == "__main__":
    unittest.main()
