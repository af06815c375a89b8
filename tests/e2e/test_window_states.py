"""Iconifying and restoring, also in the middle of a drag, never hands the camera a zero size:
the scene comes back intact. A window manager that has quit leaves nothing that stops a start."""

import re
import subprocess
import unittest

from harness import (Viewer, WindowManager, circle_extent_on_row, is_dark, is_green,
                     xdotool)


def root_check_window():
    out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                         text=True, timeout=10).stdout
    found = re.search(r"window id # (0x[0-9a-f]+)", out)
    return found.group(1) if found else None


class WindowStates(unittest.TestCase):
    def test_minimised_during_a_drag_and_restored(self):
        with WindowManager(), Viewer() as viewer:
            viewer.move(1000, 600)
            xdotool("mousedown", 1)
            viewer.settle()
            viewer.move(1010, 600)
            viewer.minimise()
            for x in range(1010, 1200, 20):  # motion while iconified
                viewer.move(x, 650)
            viewer.restore()
            viewer.move(1000, 610)
            xdotool("mouseup", 1)
            viewer.settle()
            image = viewer.screenshot()
            code, _, err = viewer.stop()
        # an orbit keeps the pivot, the circle's centre, in the middle of the view
        self.assertTrue(is_dark(image.pixel(image.width // 2, image.height // 2)))
        self.assertTrue(image.rows_where(image.width // 2, is_green))
        self.assertEqual((code, err), (0, ""))

    def test_shrunk_to_one_pixel_and_back(self):
        with WindowManager(), Viewer() as viewer:
            before = viewer.screenshot()
            viewer.resize(1, 1)
            viewer.drag(1, (0, 0), (1, 1), steps=1)
            viewer.resize(1280, 720)
            viewer.settle()
            after = viewer.screenshot()
            code, _, err = viewer.stop()
        self.assertEqual(circle_extent_on_row(after, 600, 640), circle_extent_on_row(before, 600, 640))
        self.assertEqual((code, err), (0, ""))

    def test_starts_after_the_window_manager_quit(self):
        with WindowManager():
            pass
        # openbox leaves the root naming its check window, which is gone with it
        self.assertIsNotNone(root_check_window())
        with Viewer() as viewer:
            image = viewer.screenshot()
            code, _, err = viewer.stop()
        self.assertTrue(image.rows_where(image.width // 2, is_green))
        self.assertEqual((code, err), (0, ""))
        self.assertIsNone(root_check_window())


if __name__ == "__main__":
    unittest.main()
