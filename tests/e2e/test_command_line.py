"""The command line as scripts use it: the report as JSON without a display, pictures of any view
with and without the panel, bad arguments refused before any window opens; and pictures saved
from the running viewer, which never replace a file."""

import json
import math
import os
import stat
import unittest

from harness import (BACKGROUND, PANEL_BOX, PANEL_TEXT, OPEN_PANEL, ROWS_ABOVE_MARKS, Viewer, differing_pixels,
                     is_blue, is_dark, is_green, is_text, make_workdir, near, read_png, run)

SCALE = 360 / math.tan(math.radians(22.5))
RADIUS_PX = 3 / 10 * SCALE
SCENE = (PANEL_BOX[2] + 4, 0, 1280, 720)  # right of the first-use panel


class Report(unittest.TestCase):
    def test_json_needs_no_display_and_matches_the_geometry(self):
        code, out, err = run(["--json", "--radius", "2", "--sweep", "90", "--tilt", "30",
                              "--center", "1", "2", "3"], env={"DISPLAY": None})
        self.assertEqual((code, err), (0, ""))
        report = json.loads(out)
        c, s = math.cos(math.radians(30)), math.sin(math.radians(30))
        expected = {
            "center": (1, 2, 3), "normal": (0, -s, c), "startDirection": (1, 0, 0),
        }
        for key, value in expected.items():
            for got, want in zip(report["arc"][key], value):
                self.assertAlmostEqual(got, want, places=6, msg=key)
        # a quarter of radius 2: the chord is its width, its sagitta its height
        self.assertAlmostEqual(report["rectangle"]["width"], 2 * math.sqrt(2), places=5)
        self.assertAlmostEqual(report["rectangle"]["height"], 2 - math.sqrt(2), places=5)
        for got, want in zip(report["startPoint"], (3, 2, 3)):
            self.assertAlmostEqual(got, want, places=5)
        for got, want in zip(report["endPoint"], (1, 2 + 2 * c, 3 + 2 * s)):
            self.assertAlmostEqual(got, want, places=5)
        self.assertAlmostEqual(report["arcLength"], math.pi, places=5)
        self.assertEqual(report["segments"], 90)

    def test_bad_arguments_exit_2_before_any_window(self):
        for args, first_line in [(["--radius", "abc"], "arcview: --radius: 'abc' is not a number"),
                                 (["--size", "0x0"], "arcview: --size: '0x0' must be more than zero on both sides"),
                                 (["--bogus"], "arcview: unknown option '--bogus'")]:
            with self.subTest(args=args):
                code, out, err = run(args, env={"DISPLAY": None})
                self.assertEqual(code, 2)
                self.assertEqual(out, "")
                self.assertEqual(err.splitlines(), [first_line, "Try 'arcview --help' for more information."])


class Screenshot(unittest.TestCase):
    def shoot(self, *args):
        workdir = make_workdir()
        path = os.path.join(workdir, "out.png")
        code, out, err = run(["--screenshot", path, *args], workdir)
        self.assertEqual((code, out, err), (0, "", ""))
        self.assertEqual(sorted(os.listdir(workdir)), ["fonts", "out.png", "shaders"])
        return read_png(path)

    def test_start_up_view_matches_the_screen(self):
        picture = self.shoot()
        self.assertEqual((picture.width, picture.height), (1280, 720))
        self.assertTrue(near(picture.pixel(1200, 680), BACKGROUND))
        self.assertTrue(is_dark(picture.pixel(640, 360)))
        greens = picture.columns_where(360 - ROWS_ABOVE_MARKS, lambda c: is_green(c) or is_blue(c))
        self.assertAlmostEqual(640 - min(greens), RADIUS_PX, delta=3)
        self.assertAlmostEqual(max(greens) - 640, RADIUS_PX, delta=3)
        self.assertTrue(picture.columns_where(round(360 + RADIUS_PX), is_blue, 400, 880))
        # the scene only: no panel where it would stand
        self.assertEqual(picture.count(PANEL_TEXT["frameRate"], is_text), 0)
        # resolved as the display shows it, the right way up
        with Viewer() as viewer:
            screen = viewer.screenshot()
            viewer.stop()
        self.assertEqual(differing_pixels(picture, screen, SCENE), 0)

    def test_tilted_off_centre_arc_of_any_size(self):
        picture = self.shoot("--tilt", "60", "--center", "1", "0.5", "0", "--size", "800x600",
                             "--background", "#ffffff")
        self.assertEqual((picture.width, picture.height), (800, 600))
        scale = 300 / math.tan(math.radians(22.5))
        ring = []
        for i in range(3600):
            t = math.radians(i / 10)
            x, y, z = 1 + 3 * math.cos(t), 0.5 + 1.5 * math.sin(t), 3 * math.sin(t) * math.sqrt(3) / 2
            ring.append((400 + x / (10 - z) * scale, 300 - y / (10 - z) * scale))
        self.assertTrue(near(picture.pixel(10, 10), (255, 255, 255)))
        greens = [(x, y) for y in range(600) for x in range(800) if is_green(picture.pixel(x, y))]
        for axis in (0, 1):
            self.assertAlmostEqual(min(p[axis] for p in greens), min(p[axis] for p in ring), delta=2)
            self.assertAlmostEqual(max(p[axis] for p in greens), max(p[axis] for p in ring), delta=2)
        self.assertTrue(is_dark(picture.pixel(round(400 + 0.1 * scale), round(300 - 0.05 * scale))))

    def test_with_panel_draws_the_panel(self):
        picture = self.shoot("--with-panel")
        self.assertGreater(picture.count(PANEL_TEXT["frameRate"], is_text), 100)
        self.assertGreater(picture.count(PANEL_TEXT["distanceCaption"], is_text), 30)

    def test_a_target_that_cannot_be_written_gives_exit_1_and_no_file(self):
        workdir = make_workdir()
        locked = os.path.join(workdir, "locked")
        os.mkdir(locked, 0o555)
        # root writes through permission bits, so a root run takes an unprivileged user
        user = 65534 if os.geteuid() == 0 else None
        os.chmod(workdir, 0o777)
        for target in [os.path.join(workdir, "missing", "out.png"), os.path.join(locked, "out.png")]:
            with self.subTest(target=target):
                code, out, err = run(["--screenshot", target], workdir, user=user)
                self.assertEqual(code, 1)
                self.assertRegex(err, rf"\Aarcview: cannot write {target}: .+\n\Z")
                self.assertFalse(os.path.exists(target))
        self.assertEqual(os.listdir(locked), [])


class Export(unittest.TestCase):
    def test_f12_and_the_button_add_files_and_replace_none(self):
        workdir = make_workdir()
        earlier = os.path.join(workdir, "arcview-0001.png")
        with open(earlier, "wb") as f:
            f.write(b"an earlier picture")
        with Viewer(workdir) as viewer:
            viewer.move(1100, 650)
            viewer.key("F12")
            viewer.settle(0.5)
            viewer.key("F12")
            viewer.settle(0.5)
            said = viewer.screenshot()
            viewer.open_sections()
            viewer.click(OPEN_PANEL["saveImage"])
            viewer.settle(0.5)
            screen = viewer.screenshot()
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))
        with open(earlier, "rb") as f:
            self.assertEqual(f.read(), b"an earlier picture")
        names = sorted(n for n in os.listdir(workdir) if n.endswith(".png"))
        self.assertEqual(names, ["arcview-0001.png", "arcview-0002.png", "arcview-0003.png",
                                 "arcview-0004.png"])
        self.assertFalse([n for n in os.listdir(workdir) if n.startswith(".")])
        for name in names[1:]:
            picture = read_png(os.path.join(workdir, name))
            self.assertEqual((picture.width, picture.height), (1280, 720))
            self.assertEqual(differing_pixels(picture, screen, SCENE), 0, name)
        # the panel says what was written, where the hint stood
        self.assertGreater(said.count(PANEL_TEXT["exportLine"], is_text), 40)


if __name__ == "__main__":
    unittest.main()
