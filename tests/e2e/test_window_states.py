"""Iconifying and restoring, also in the middle of a drag, never hands the camera a zero size:
the scene comes back intact."""

import unittest

from harness import (Viewer, WindowManager, circle_extent_on_row, is_dark, is_green,
                     xdotool)


class WindowStates(unittest.TestCase):
    def test_minimised_during_a_drag_and_restored(self):
        with WindowManager(), Viewer() as viewer:
            viewer.move(1000, 600)
            xdotool("mousedown", 1)
            viewer.settle(0.3)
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


if __name__ == "__main__":
    unittest.main()
