"""A bounded soak: a couple of minutes of seeded random use of the real viewer. It must end by
Escape with exit code 0, print nothing on standard error, and hold its memory steady."""

import os
import random
import time
import unittest

from harness import (PANEL, RESETS, SLIDERS, Viewer, WindowManager, circle_extent_on_row,
                     panel_offset, resident_kib, xdotool)

SECONDS = float(os.environ.get("ARCVIEW_SOAK_SECONDS", "120"))
# sanitizer builds keep freed memory in quarantine, so their resident size is not a leak signal
CHECK_MEMORY = os.environ.get("ARCVIEW_SANITIZED") != "1"
REPORT = os.environ.get("ARCVIEW_SOAK_REPORT")
SLIDER_POINTS = [PANEL[name] for name in SLIDERS]
BUTTONS = [PANEL[name] for name in ["viewReset", *RESETS.values()]]
VALUES = ["0", "-5", "1e30", "500", "3", "90", "-360", "7.5"]


def scene_point(rng):
    return rng.randint(650, 1250), rng.randint(340, 700)


def random_action(viewer, rng, choice=None):
    choice = rng.randrange(8) if choice is None else choice
    if choice < 3:  # a drag with the left, middle or right button
        viewer.drag(rng.choice([1, 2, 3]), scene_point(rng), scene_point(rng),
                    steps=rng.randint(1, 8))
    elif choice == 3:
        viewer.wheel(scene_point(rng), rng.randint(-6, 6))
    elif choice == 4:
        viewer.resize(rng.choice([1, 2, 50, 640, 1920]), rng.choice([1, 3, 60, 480, 1000]))
        viewer.settle()
        viewer.resize(1280, 720)
    elif choice == 5:
        viewer.move(*scene_point(rng))
        if rng.random() < 0.5:
            xdotool("mousedown", 1)
        viewer.minimise()
        viewer.move(*scene_point(rng))
        viewer.restore()
        xdotool("mouseup", 1)
    elif choice == 6:
        viewer.type_into(rng.choice(SLIDER_POINTS), rng.choice(VALUES))
    else:
        viewer.click(rng.choice(BUTTONS))
    time.sleep(0.05)  # the pace of random use, not a wait for its picture


class Soak(unittest.TestCase):
    def test_random_use_ends_cleanly_with_steady_memory(self):
        rng = random.Random(20261231)
        with WindowManager(), Viewer() as viewer:
            start = viewer.screenshot()
            # one of each action first, and the largest framebuffer: the allocator's high-water
            # mark is reached here, so later growth means memory that is never given back
            for choice in range(8):
                random_action(viewer, rng, choice)
            viewer.resize(1920, 1000)
            viewer.settle()
            viewer.resize(1280, 720)
            viewer.settle()
            early_kib = resident_kib(viewer.process.pid)
            deadline = time.time() + SECONDS
            actions = 0
            while time.time() < deadline and viewer.alive():
                random_action(viewer, rng)
                actions += 1
            self.assertTrue(viewer.alive())
            dx, dy = panel_offset(viewer.screenshot())
            for x, y in BUTTONS:  # every reset: the scene must be as it started
                viewer.click((x + dx, y + dy))
            viewer.settle()
            late_kib = resident_kib(viewer.process.pid)
            end = viewer.screenshot()
            code, _, err = viewer.stop()
        figures = (f"soak: {actions} actions in {SECONDS:.0f} s; resident memory "
                   f"{early_kib / 1024:.1f} MiB after the first seconds, {late_kib / 1024:.1f} MiB at the end")
        print(figures)
        if REPORT:
            with open(REPORT, "w") as f:
                f.write(figures + "\n")
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(circle_extent_on_row(end, 600, 640), circle_extent_on_row(start, 600, 640))
        if CHECK_MEMORY:
            self.assertLess(late_kib - early_kib, 4 * 1024, figures)


if __name__ == "__main__":
    unittest.main()
