"""The idle loop as a person meets it: an untouched window draws nothing and its picture stays as
it was, yet after ten idle seconds a drag moves the camera at once, a slider edits, and a typed
value shows its blinking caret, costs little processor time while it blinks, and takes effect."""

import os
import time
import unittest

from harness import PANEL, PANEL_BOX, Viewer, circle_extent_on_row, differing_pixels, is_green

IDLE_SECONDS = 10
WHOLE = (0, 0, 1280, 720)
SCENE = (PANEL_BOX[2] + 4, 0, 1280, 720)
RADIUS_PX = 261  # the start-up circle


class Idle(unittest.TestCase):
    def test_input_after_idle_periods_acts_at_once(self):
        with Viewer() as viewer:
            viewer.move(1100, 650)
            viewer.settle()
            before = viewer.screenshot()
            time.sleep(IDLE_SECONDS)
            # not one frame was drawn: the frame-rate line would read differently
            self.assertEqual(differing_pixels(viewer.screenshot(), before, WHOLE), 0)

            viewer.drag(1, (1000, 650), (1160, 650))  # orbits by 45 degrees
            left, right = circle_extent_on_row(viewer.screenshot(), 360, 640)
            self.assertGreater(abs(-left - right), 40, "the drag did not turn the circle")

            viewer.click(PANEL["viewReset"])
            viewer.move(1100, 650)
            time.sleep(IDLE_SECONDS)
            viewer.drag(1, (150, PANEL["radius"][1]), (200, PANEL["radius"][1]))  # the radius grab
            _, right = circle_extent_on_row(viewer.screenshot(), 360, 640)
            self.assertGreater(right, RADIUS_PX + 60, "the slider did not edit the radius")

            time.sleep(IDLE_SECONDS)
            viewer.type_into(PANEL["sweepAngle"], "90", enter=False)
            x, y = PANEL["sweepAngle"]
            field = (x - 100, y - 10, x + 100, y + 10)
            start = processor_seconds(viewer.process.pid)
            crops = set()
            deadline = time.time() + 3.0
            while time.time() < deadline:  # the caret blinks while the field is being typed into
                image = viewer.screenshot()
                crops.add(bytes(c for yy in range(field[1], field[3]) for xx in range(field[0], field[2])
                                for c in image.pixel(xx, yy)))
                time.sleep(0.1)
            used = processor_seconds(viewer.process.pid) - start
            # drawing continuously takes several cores for all of those 3 s (13 to 19 s here), the
            # caret's frames a few tenths of a second
            self.assertLess(used, 2.0, f"{used:.2f} s of processor time in 3 s of typing")
            self.assertGreater(len(crops), 1, "no caret blinked")
            viewer.key("Return")
            viewer.settle()
            quarter = viewer.screenshot()
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))
        greens = [(x, y) for y in range(SCENE[1], SCENE[3], 2) for x in range(SCENE[0], SCENE[2], 2)
                  if is_green(quarter.pixel(x, y))]
        self.assertTrue(greens)
        self.assertFalse([p for p in greens if p[1] > 365 or p[0] < 635], "more than the quarter")


def processor_seconds(pid):
    """User and system time the process has used, from /proc/PID/stat (fields 14 and 15)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


if __name__ == "__main__":
    unittest.main()
