"""Any arc a person enters: placed in a tilted plane, swept past a full turn or clockwise, seen
from the slider's whole distance range; its rectangle holds it, and its numbers reach the
clipboard."""

import json
import sys
import math
import unittest

from harness import (BACKGROUND, OPEN_PANEL, PANEL, PANEL_BOX, PANEL_TEXT, ROWS_ABOVE_MARKS, Viewer, away_from_marks,
                     differing_pixels, is_blue, is_dark, is_green, is_text, near)

SCALE = 360 / math.tan(math.radians(22.5))  # pixels per unit at unit depth, 720-pixel framebuffer
COS60, SIN60 = 0.5, math.sqrt(3) / 2


def project(p, distance=10):
    """Window pixel of a world point seen from the start-up camera."""
    x, y, z = p
    return 640 + x / (distance - z) * SCALE, 360 - y / (distance - z) * SCALE


def tilted(x, y):
    """A point of the XY plane turned by 60 degrees about the world X axis."""
    return x, y * COS60, y * SIN60


SCENE_X0 = PANEL_BOX[2] + 4  # the first-use panel stands left of this


def greens(image):
    """Green pixels right of the panel."""
    return [(x, y) for y in range(image.height) for x in range(SCENE_X0, image.width)
            if is_green(image.pixel(x, y))]


def nulls(value, path=""):
    """The paths of the nulls in a JSON value."""
    if isinstance(value, dict):
        return [n for key, item in value.items() for n in nulls(item, f"{path}.{key}" if path else key)]
    if isinstance(value, list):
        return [n for i, item in enumerate(value) for n in nulls(item, f"{path}[{i}]")]
    return [path] if value is None else []


class AnyArc(unittest.TestCase):
    def test_first_run_panel_shows_the_closed_sections(self):
        with Viewer() as viewer:
            image = viewer.screenshot()
            viewer.stop()
        for header in ("placementHeader", "measurementsHeader"):
            self.assertGreater(image.count(PANEL_TEXT[header], is_text), 20, header)

    def test_a_typed_radius_stays_finite_and_its_report_keeps_its_numbers(self):
        with Viewer() as viewer:
            viewer.open_sections()
            viewer.type_into(PANEL["radius"], "1e39")
            viewer.click(OPEN_PANEL["copyJson"])
            large = json.loads(viewer.clipboard())
            # past the largest double the field keeps the largest double, not infinity
            viewer.type_into(PANEL["radius"], "1e400")
            viewer.click(OPEN_PANEL["copyJson"])
            largest = json.loads(viewer.clipboard())
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)
        self.assertEqual(large["arc"]["radius"], 1e39)
        self.assertEqual(large["rectangle"]["width"], 2e39)
        self.assertEqual(nulls(large), [])
        self.assertEqual(largest["arc"]["radius"], sys.float_info.max)
        # what does not fit a double is null: the square's sides, its area and the length
        self.assertEqual(nulls(largest), ["rectangle.width", "rectangle.height", "rectangle.area",
                                          "arcLength"])

    def test_tilted_circle_is_an_ellipse_in_its_rectangle_and_its_report_is_copied(self):
        with Viewer() as viewer:
            viewer.open_sections()
            viewer.type_into(OPEN_PANEL["tilt"], "60")
            image = viewer.screenshot_when(lambda im: is_green(im.pixel(640, 184)) or
                                           is_green(im.pixel(640, 183)))
            viewer.click(OPEN_PANEL["copyJson"])
            report = json.loads(viewer.clipboard())
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)

        ring = [project(tilted(3 * math.cos(t), 3 * math.sin(t))) for t in
                (i * math.pi / 1800 for i in range(3600))]
        # the line itself, without the marks where it starts and ends on the rectangle's side
        line = away_from_marks(greens(image), project(tilted(3, 0)))
        top, bottom = project(tilted(0, 3))[1], project(tilted(0, -3))[1]
        column = image.rows_where(640, is_green)
        self.assertAlmostEqual(min(column), top, delta=2)
        self.assertAlmostEqual(max(column), bottom, delta=2)
        self.assertAlmostEqual(max(x for x, _ in line), max(x for x, _ in ring), delta=2)
        # about half as high as wide: 0.5 face-on, a little more through the perspective
        self.assertAlmostEqual((bottom - top) / (2 * 3 / 10 * SCALE), 0.54, delta=0.02)

        # every green pixel lies inside the blue rectangle's picture, a trapezoid here
        (tlx, tly), (trx, _) = project(tilted(-3, 3)), project(tilted(3, 3))
        (blx, bly), (brx, _) = project(tilted(-3, -3)), project(tilted(3, -3))
        self.assertTrue(image.columns_where(round(tly), is_blue, 900, 1000))
        self.assertTrue(image.columns_where(round(bly), is_blue, 700, 840))
        for x, y in line:
            self.assertTrue(tly - 1 <= y <= bly + 1, (x, y))
            right_edge = trx + (brx - trx) * (y - tly) / (bly - tly)
            self.assertLess(x, right_edge + 1, (x, y))

        arc = report["arc"]
        self.assertEqual(arc["radius"], 3)
        self.assertEqual(arc["sweepDegrees"], 360)
        for got, want in zip(arc["normal"], (0, -SIN60, COS60)):
            self.assertAlmostEqual(got, want, places=6)
        rectangle = report["rectangle"]
        self.assertAlmostEqual(rectangle["width"], 6, places=5)
        self.assertAlmostEqual(rectangle["height"], 6, places=5)
        self.assertAlmostEqual(rectangle["area"], 36, places=4)
        corners = sorted(tuple(round(c, 4) for c in corner) for corner in rectangle["corners"])
        expected = sorted(tuple(round(c, 4) for c in tilted(x, y)) for x in (3, -3) for y in (3, -3))
        self.assertEqual(corners, [tuple(c + 0.0 for c in corner) for corner in expected])
        self.assertEqual(report["segments"], 360)
        self.assertAlmostEqual(report["arcLength"], 6 * math.pi, places=4)

    def test_sweep_past_a_full_turn_draws_the_start_up_picture(self):
        with Viewer() as viewer:
            start = viewer.screenshot()
            viewer.type_into(PANEL["sweepAngle"], "400")
            lapped = viewer.screenshot()
            viewer.type_into(PANEL["sweepAngle"], "-90")
            clockwise = viewer.screenshot_when(lambda im: not is_green(im.pixel(640, 99)))
            viewer.stop()
        # the circle once, its marks aside: the lap ends 40 degrees on, where the arrowhead is
        lap = math.radians(40)
        first, end = project((3, 0, 0)), project((3 * math.cos(lap), 3 * math.sin(lap), 0))
        scene = [(x, y) for y in range(720) for x in range(SCENE_X0, 1280)]
        changed = [p for p in away_from_marks(scene, first, end) if lapped.pixel(*p) != start.pixel(*p)]
        self.assertEqual(changed, [])
        self.assertTrue([p for p in scene if abs(p[0] - end[0]) < 8 and abs(p[1] - end[1]) < 8
                         and lapped.pixel(*p) != start.pixel(*p)], "no arrowhead where the lap ends")
        # the blue square holds the whole green circle, and touches it on every side
        blues = [(x, y) for y in range(720) for x in range(SCENE_X0, 1280) if is_blue(lapped.pixel(x, y))]
        ring = away_from_marks(greens(lapped), first, end)
        for axis in (0, 1):
            self.assertLessEqual(min(p[axis] for p in blues), min(p[axis] for p in ring))
            self.assertGreaterEqual(max(p[axis] for p in blues), max(p[axis] for p in ring))
            self.assertLess(min(p[axis] for p in ring) - min(p[axis] for p in blues), 3)
            self.assertLess(max(p[axis] for p in blues) - max(p[axis] for p in ring), 3)
        # clockwise from +X: the arc runs through the lower right quarter, not the upper
        r = 3 / 10 * SCALE
        low = [(x, y) for x, y in greens(clockwise) if y > 360]
        self.assertTrue(any(abs(math.hypot(x - 640, y - 360) - r) < 3 for x, y in low))
        self.assertFalse([p for p in greens(clockwise) if p[1] < 355])

    def test_every_distance_the_camera_takes_shows_the_scene_and_its_value(self):
        with Viewer() as viewer:
            viewer.type_into(PANEL["distance"], "100")
            far = viewer.screenshot()
            viewer.type_into(PANEL["distance"], "0")
            zero = viewer.screenshot()
            viewer.type_into(PANEL["distance"], "0.001")
            least = viewer.screenshot()
            viewer.stop()
        # a few pixels across at the slider's far end: any colour but the background's counts
        drawn = far.columns_where(360 - ROWS_ABOVE_MARKS, lambda c: not near(c, BACKGROUND, 20), SCENE_X0)
        self.assertAlmostEqual(max(drawn) - 640, 3 / 100 * SCALE, delta=2)
        self.assertAlmostEqual(640 - min(drawn), 3 / 100 * SCALE, delta=2)
        # a typed 0 shows the distance the camera uses, and the pivot stays in front of it
        self.assertEqual(differing_pixels(zero, least, PANEL_TEXT["distanceValue"]), 0)
        self.assertTrue(is_dark(zero.pixel(640, 360)), zero.pixel(640, 360))


if __name__ == "__main__":
    unittest.main()
