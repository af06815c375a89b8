"""Values typed into the panel's fields are not clamped; none may crash or hang the viewer, and
once a field is reset the scene is back as it started."""

import unittest

from harness import PANEL, RESETS, SLIDERS, Viewer, circle_extent_on_row, near

VALUES = ["0", "-5", "1e30", "nan", "inf", "-inf"]


class TypedValues(unittest.TestCase):
    def test_every_field_survives_out_of_range_values(self):
        with Viewer() as viewer:
            start = viewer.screenshot()
            expected = circle_extent_on_row(start, 360, 640)
            for field in SLIDERS:
                for value in VALUES:
                    with self.subTest(field=field, value=value):
                        viewer.type_into(PANEL[field], value)
                        self.assertTrue(viewer.alive())
                        viewer.click(PANEL[RESETS[field]])
                        restored = viewer.screenshot_when(
                            lambda image: circle_extent_on_row(image, 360, 640) == expected)
                        self.assertEqual(circle_extent_on_row(restored, 360, 640), expected)
            for value in VALUES + ["115"]:
                viewer.type_into(PANEL["backgroundRed"], value)
                self.assertTrue(viewer.alive(), value)
            background = start.pixel(1200, 680)
            restored = viewer.screenshot_when(lambda image: near(image.pixel(1200, 680), background))
            self.assertTrue(near(restored.pixel(1200, 680), background), restored.pixel(1200, 680))
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))


if __name__ == "__main__":
    unittest.main()
