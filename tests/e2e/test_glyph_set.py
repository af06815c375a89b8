"""The panel's font holds only the glyphs of the panel's own texts (and Latin): what it shows is
the same, pixel for pixel, as with all of the Chinese ranges."""

import os
import unittest

from harness import PANEL, PANEL_TEXT, Viewer, differing_pixels, make_workdir

FULL = os.environ.get("ARCVIEW_FULL_GLYPHS_BINARY", "")
WHOLE = (0, 0, 1280, 720)


def pictures(binary):
    """The panel with its sections open, its colour picker, and its colour options menu."""
    shots = {}
    with Viewer(make_workdir(), binary=binary) as viewer:
        viewer.open_sections()
        viewer.move(1100, 650)
        viewer.settle()
        shots["sections"] = viewer.screenshot()
        viewer.click(PANEL["backgroundSwatch"])
        viewer.settle()
        shots["picker"] = viewer.screenshot()
        viewer.key("Escape")
        viewer.move(*PANEL["backgroundRed"])
        viewer.settle()
        viewer.click(PANEL["backgroundRed"], button=3)
        viewer.settle()
        shots["optionsMenu"] = viewer.screenshot()
        viewer.key("Escape")
        viewer.stop()
    return shots


@unittest.skipUnless(FULL, "no full-range build to compare with")
class GlyphSet(unittest.TestCase):
    def test_panel_picker_and_menu_look_as_with_the_full_ranges(self):
        own, full = pictures(os.environ["ARCVIEW_BINARY"]), pictures(FULL)
        # the frame-rate line differs from run to run: everything else must not
        x0, y0, x1, y1 = PANEL_TEXT["frameRate"]
        for name in own:
            with self.subTest(name):
                changed = differing_pixels(own[name], full[name], WHOLE)
                self.assertEqual(changed - differing_pixels(own[name], full[name], (x0, y0, x1 + 40, y1)), 0)


if __name__ == "__main__":
    unittest.main()
