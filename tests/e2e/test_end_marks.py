"""Which way an arc runs shows in its picture: a hollow square at its start, an arrowhead at its
end pointing along the arc, so an arc and the same arc run backwards no longer look alike."""

import json
import math
import os
import unittest

from harness import differing_pixels, is_green, make_workdir, read_png, run

SCALE = 360 / math.tan(math.radians(22.5))  # pixels per unit at unit depth, 720-pixel framebuffer
RADIUS_PX = 3 / 10 * SCALE  # the start-up circle, seen face on from 10 units
CENTRE = (640, 360)


def project(x, y):
    """Window position of a point of the start-up plane z = 0 seen from the start-up camera."""
    return CENTRE[0] + x / 10 * SCALE, CENTRE[1] - y / 10 * SCALE


def shoot(*args):
    workdir = make_workdir()
    path = os.path.join(workdir, "out.png")
    code, out, err = run(["--screenshot", path, *args], workdir)
    if (code, out, err) != (0, "", ""):
        raise AssertionError(f"arcview: {code} {out!r} {err!r}")
    return read_png(path)


def mark_pixels(image, at, reach=14):
    """Green pixels within reach of at, as offsets from it, leaving out the arc's own line: those
    within a pixel and a half of the circle."""
    found = []
    for y in range(int(at[1]) - reach, int(at[1]) + reach + 1):
        for x in range(int(at[0]) - reach, int(at[0]) + reach + 1):
            dx, dy = x + 0.5 - at[0], y + 0.5 - at[1]
            on_circle = abs(math.hypot(x + 0.5 - CENTRE[0], y + 0.5 - CENTRE[1]) - RADIUS_PX) < 1.5
            if is_green(image.pixel(x, y)) and not on_circle:
                found.append((dx, dy))
    return found


def count(image, colour_test):
    return sum(colour_test(image.pixel(x, y)) for y in range(image.height) for x in range(image.width))


def is_red(c):
    return c[0] > 180 and c[1] < 90 and c[2] < 90


def is_yellow(c):
    return c[0] > 180 and c[1] > 140 and c[2] < 90


def centroid(pixels):
    return (sum(p[0] for p in pixels) / len(pixels), sum(p[1] for p in pixels) / len(pixels))


class EndMarks(unittest.TestCase):
    def assert_square_at(self, image, at):
        pixels = mark_pixels(image, at)
        self.assertGreater(len(pixels), 15)
        cx, cy = centroid(pixels)
        self.assertLess(math.hypot(cx, cy), 1.5, "a square centred on the start")
        # hollow: nothing but the arc within two pixels of its middle
        self.assertFalse([p for p in pixels if max(map(abs, p)) < 2], "the square is hollow")
        self.assertLess(max(max(map(abs, p)) for p in pixels), 6, "about 9 pixels wide")

    def assert_arrowhead_at(self, image, at, forward):
        pixels = mark_pixels(image, at)
        self.assertGreater(len(pixels), 15)
        along = lambda p: p[0] * forward[0] + p[1] * forward[1]
        across = lambda p: p[1] * forward[0] - p[0] * forward[1]
        self.assertFalse([p for p in pixels if along(p) > 1.5], "nothing ahead of the tip")
        # its body lies behind the tip, about two thirds of its 12 pixels, and either side of
        # the arc alike
        c = centroid(pixels)
        self.assertTrue(6 < -along(c) < 11, c)
        self.assertLess(abs(across(c)), 1.5, c)

    def test_an_arc_and_the_same_arc_run_backwards_differ_by_their_marks(self):
        forwards = shoot("--sweep", "90")
        backwards = shoot("--start", "90", "--sweep", "-90")
        top, right = project(0, 3), project(3, 0)
        self.assertGreater(differing_pixels(forwards, backwards, (0, 0, 1280, 720)), 60)
        # counter-clockwise from the right: it ends at the top running left
        self.assert_square_at(forwards, right)
        self.assert_arrowhead_at(forwards, top, (-1, 0))
        # clockwise from the top: it ends on the right running down the picture
        self.assert_square_at(backwards, top)
        self.assert_arrowhead_at(backwards, right, (0, 1))

    def test_an_arc_of_no_sweep_has_no_marks(self):
        image = shoot("--sweep", "0")
        self.assertEqual(mark_pixels(image, project(3, 0)), [])


class SelectedMarks(unittest.TestCase):
    def test_a_selected_arcs_marks_take_the_selections_colour(self):
        """Unselected, an arc's marks are in its own colour (or green) with it; selected, the
        arc, its rectangle and its marks are all yellow, and none of its colour is left."""
        for name, extra, own in (("ownColour", {"color": "#ff0000"}, is_red), ("noColour", {}, is_green)):
            with self.subTest(name):
                workdir = make_workdir()
                with open(os.path.join(workdir, "arc.json"), "w") as f:
                    json.dump({"arcs": [dict({"center": [0, 0, 0], "radius": 3, "sweep": 270}, **extra)]}, f)

                def picture(*args):
                    code, out, err = run(["arc.json", "--screenshot", "out.png", *args], workdir)
                    self.assertEqual((code, out, err), (0, "", ""))
                    return read_png(os.path.join(workdir, "out.png"))

                plain, selected = picture(), picture("--select", "0")
                self.assertGreater(count(plain, own), 500)
                self.assertEqual(count(plain, is_yellow), 0)
                self.assertGreater(count(selected, is_yellow), 500)
                self.assertEqual(count(selected, own), 0, "the marks kept the arc's colour")


if __name__ == "__main__":
    unittest.main()
