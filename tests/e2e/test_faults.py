"""Start-up faults: missing or broken files and a driver without OpenGL 4.5."""

import re
import unittest

from harness import Viewer, circle_extent_on_row, is_green, make_workdir


class Faults(unittest.TestCase):
    def test_missing_geometry_stage_is_reported_and_drawing_goes_on(self):
        with Viewer(make_workdir(skip=["shaders/point.geom"])) as viewer:
            image = viewer.screenshot()
            code, out, err = viewer.stop()
        self.assertTrue(out.startswith("ShaderProgram: Failed to open file: shaders/point.geom\n"), out[:200])
        self.assertIsNotNone(circle_extent_on_row(image, 360, 640))
        self.assertEqual((code, err), (0, ""))

    def test_missing_or_broken_font_keeps_the_viewer_running(self):
        for name, replace, skip in [("missing", {}, ["fonts/MiSans-Regular.ttf"]),
                                    ("garbage", {"fonts/MiSans-Regular.ttf": b"not a font" * 50}, [])]:
            with self.subTest(name), Viewer(make_workdir(skip=skip, replace=replace)) as viewer:
                image = viewer.screenshot()
                code, out, err = viewer.stop()
                self.assertTrue(image.columns_where(360, is_green))
                self.assertEqual((code, out, err), (0, "", ""))

    def test_without_opengl_45_it_reports_glfw_and_exits_1(self):
        viewer = Viewer(env={"MESA_GL_VERSION_OVERRIDE": "3.3"})
        self.assertIsNone(viewer.start(timeout=20, expect_exit=True))
        code = viewer.process.wait(timeout=20)
        err = viewer.read(viewer.err)
        self.assertEqual(code, 1)
        self.assertRegex(err, re.compile(r"\AGLFW Error \d+: .+\n\Z"))
        self.assertEqual(viewer.read(viewer.out), "")


if __name__ == "__main__":
    unittest.main()
