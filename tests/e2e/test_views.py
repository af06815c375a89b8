"""The views as a geometry developer uses them: a picture straight at an arc's plane without
perspective, whose rectangle has its corners where the arc's report puts them; "O" in the live
window, after which parallel edges stay parallel; and a view key, after whose turn the window
shows that view and goes idle again."""

import json
import math
import os
import time
import unittest

from harness import (BACKGROUND, MARK_REACH, PANEL_BOX, ROWS_ABOVE_MARKS, Viewer, away_from_marks,
                     circle_extent_on_row, differing_pixels, is_blue, is_green, make_workdir, near, read_png,
                     run, xdotool)

WIDTH, HEIGHT = 1280, 720
# the start-up view: 10 units from the pivot under a 45 degree field of view; the parallel view
# takes the height the perspective shows at the pivot
VIEW_HEIGHT = 2 * 10 * math.tan(math.radians(22.5))
PIXELS_PER_UNIT = HEIGHT / VIEW_HEIGHT
FOCAL = HEIGHT / 2 / math.tan(math.radians(22.5))  # the perspective's, in pixels at depth one
SCENE = (PANEL_BOX[2] + 4, 0, WIDTH, HEIGHT)
# the first-use panel's view menu beside the camera's resets, and its items once open
VIEW_MENU = {"menu": (296, 108), "orthographic": (270, 159)}
MENU_ITEMS = (340, 120, 364, 230)  # where the open menu covers the panel's reset buttons


def sub(a, b):
    return [x - y for x, y in zip(a, b)]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def drawn(c):
    return is_green(c) or is_blue(c)


def scene_points(image, test, step=1):
    """Pixels (x, y) passing test, outside the first-use panel."""
    return [(x, y) for y in range(0, image.height, step) for x in range(0, image.width, step)
            if not (x < SCENE[0] and y < PANEL_BOX[3] + 4) and test(image.pixel(x, y))]


def fit_side(blues, a, b, margin):
    """The line through the blue pixels (their centres) within 3 pixels of the segment a-b,
    leaving out margin pixels at each end: a point on it and its unit direction."""
    length = math.dist(a, b)
    d = ((b[0] - a[0]) / length, (b[1] - a[1]) / length)
    picked = []
    for x, y in blues:
        px, py = x + 0.5 - a[0], y + 0.5 - a[1]
        along, across = px * d[0] + py * d[1], -px * d[1] + py * d[0]
        if margin < along < length - margin and abs(across) < 3:
            picked.append((x + 0.5, y + 0.5))
    assert len(picked) > length / 3, f"too few pixels on the side from {a} to {b}: {len(picked)}"
    mx = sum(p[0] for p in picked) / len(picked)
    my = sum(p[1] for p in picked) / len(picked)
    sxx = sum((p[0] - mx) ** 2 for p in picked)
    syy = sum((p[1] - my) ** 2 for p in picked)
    sxy = sum((p[0] - mx) * (p[1] - my) for p in picked)
    angle = 0.5 * math.atan2(2 * sxy, sxx - syy)  # the principal axis
    return (mx, my), (math.cos(angle), math.sin(angle))


def intersect(line1, line2):
    (p, d), (q, e) = line1, line2
    det = d[0] * -e[1] - d[1] * -e[0]
    t = ((q[0] - p[0]) * -e[1] - (q[1] - p[1]) * -e[0]) / det
    return p[0] + t * d[0], p[1] + t * d[1]


def diamond_corners(image):
    """The leftmost, rightmost, topmost and bottommost blue pixels of the scene, as centres."""
    blues = scene_points(image, is_blue)
    key = [lambda p: p[0], lambda p: -p[0], lambda p: p[1], lambda p: -p[1]]
    return [(p[0] + 0.5, p[1] + 0.5) for p in (min(blues, key=k) for k in key)]


def settled(viewer):
    """The first picture after the panel has fitted its height over its first frames, which a
    slow (sanitized) build on a loaded machine draws over more than a second."""
    viewer.move(1100, 650)
    return viewer.screenshot_when(lambda image: near(image.pixel(200, PANEL_BOX[3] + 6), BACKGROUND) and
                                  not near(image.pixel(200, PANEL_BOX[3] - 6), BACKGROUND), timeout=30)


def hold_key_until(viewer, key, condition):
    """Holds key down until the picture meets condition: a slow frame may take longer than any
    fixed hold. A key acts once a press, however long it is held."""
    xdotool("keydown", key)
    try:
        return viewer.screenshot_when(condition, timeout=30)
    finally:
        xdotool("keyup", key)


class PlaneView(unittest.TestCase):
    # arcs whose rectangle lies along the screen's axes (a half turn: the chord is a side) and
    # turned on it (a third of a turn), in planes turned both ways, off the origin
    ARCS = {
        "halfTurn": ["--radius", "2.5", "--start", "30", "--sweep", "180", "--tilt", "50",
                     "--azimuth", "110", "--center", "1", "-2", "0.5"],
        "thirdTurn": ["--radius", "2.8", "--start", "-20", "--sweep", "120", "--tilt", "125",
                      "--azimuth", "-40", "--center", "-0.5", "0.25", "2"],
    }

    def test_rectangle_corners_land_where_the_report_projects_them(self):
        for name, arc in self.ARCS.items():
            with self.subTest(arc=name):
                code, out, err = run([*arc, "--json"])
                self.assertEqual((code, err), (0, ""))
                report = json.loads(out)
                workdir = make_workdir()
                path = os.path.join(workdir, "plane.png")
                code, out, err = run([*arc, "--view", "plane", "--ortho", "--screenshot", path], workdir)
                self.assertEqual((code, out, err), (0, "", ""))
                picture = read_png(path)
                self.check_rectangle(picture, report, name)

    def check_rectangle(self, picture, report, name):
        centre, normal = report["arc"]["center"], report["arc"]["normal"]
        # the screen's right is the direction to the start point, its up the normal across it
        right = [c / report["arc"]["radius"] for c in sub(report["startPoint"], centre)]
        right = [c / math.sqrt(dot(right, right)) for c in right]
        up = cross(normal, right)

        def pixel(p):
            offset = sub(p, centre)
            return (WIDTH / 2 + dot(offset, right) * PIXELS_PER_UNIT,
                    HEIGHT / 2 - dot(offset, up) * PIXELS_PER_UNIT)

        expected = [pixel(c) for c in report["rectangle"]["corners"]]
        blues = [(x, y) for y in range(HEIGHT) for x in range(WIDTH) if is_blue(picture.pixel(x, y))]
        # the arc's ends carry marks over corners 0 and 1: each side is measured clear of them
        sides = [fit_side(blues, expected[i], expected[(i + 1) % 4], MARK_REACH + 4) for i in range(4)]
        found = [intersect(sides[i - 1], sides[i]) for i in range(4)]
        for i in range(4):
            self.assertLessEqual(math.dist(found[i], expected[i]), 1.0, f"corner {i}: {found[i]} for {expected[i]}")
        width_px = math.dist(found[0], found[1])
        height_px = math.dist(found[1], found[2])
        rect = report["rectangle"]
        self.assertAlmostEqual(width_px, rect["width"] * PIXELS_PER_UNIT, delta=1.5)
        self.assertAlmostEqual(height_px, rect["height"] * PIXELS_PER_UNIT, delta=1.5)
        self.assertAlmostEqual(width_px / height_px, rect["width"] / rect["height"],
                               delta=0.01 * rect["width"] / rect["height"])
        # a true rectangle: right angles at its corners
        for i in range(4):
            a, b = sides[i - 1][1], sides[i][1]
            self.assertLess(abs(a[0] * b[0] + a[1] * b[1]), 0.01, f"corner {i} is not square")


class LiveViews(unittest.TestCase):
    def test_o_switches_to_a_parallel_view_and_back(self):
        # the start-up square seen from the isometric corner: a diamond whose near corner a
        # perspective makes larger than its far one
        with Viewer(args=["--view", "iso"]) as viewer:
            perspective = settled(viewer)
            parallel = hold_key_until(viewer, "o", lambda image: differing_pixels(image, perspective, SCENE) > 0)
            back = hold_key_until(viewer, "o", lambda image: differing_pixels(image, parallel, SCENE) > 0)
            # the panel's menu does what O does
            viewer.click(VIEW_MENU["menu"])
            viewer.click(VIEW_MENU["orthographic"])
            viewer.move(1100, 650)
            chosen = viewer.screenshot_when(lambda image: differing_pixels(image, back, SCENE) > 0 and
                                            differing_pixels(image, back, MENU_ITEMS) == 0, timeout=30)
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))
        # the square's corners (3, 3, 0) and (-3, -3, 0) lie at the pivot's depth, left and
        # right of it, 3 * sqrt(2) units out: the same in both projections
        side = 3 * math.sqrt(2) * PIXELS_PER_UNIT
        # its near and far corners, sqrt(6) units below and above the pivot, 6 / sqrt(3) units
        # nearer and farther
        rise, depth = 6 / math.sqrt(6), 6 / math.sqrt(3)
        pictures = (("perspective", perspective), ("parallel", parallel), ("back", back), ("chosen", chosen))
        for name, image in pictures:
            left, right, top, bottom = diamond_corners(image)
            self.assertAlmostEqual(left[0], WIDTH / 2 - side, delta=1.5, msg=name)
            self.assertAlmostEqual(right[0], WIDTH / 2 + side, delta=1.5, msg=name)
            if name in ("parallel", "chosen"):
                # opposite sides parallel: the diagonals halve each other
                self.assertAlmostEqual((top[1] + bottom[1]) / 2, (left[1] + right[1]) / 2, delta=1.0)
                self.assertAlmostEqual(top[1], HEIGHT / 2 - rise * PIXELS_PER_UNIT, delta=1.5)
                self.assertAlmostEqual(bottom[1], HEIGHT / 2 + rise * PIXELS_PER_UNIT, delta=1.5)
            else:
                self.assertAlmostEqual(top[1], HEIGHT / 2 - rise / (10 + depth) * FOCAL, delta=1.5, msg=name)
                self.assertAlmostEqual(bottom[1], HEIGHT / 2 + rise / (10 - depth) * FOCAL, delta=1.5, msg=name)

    def test_the_parallel_wheel_zooms_about_the_point_under_the_cursor(self):
        radius = 3 * PIXELS_PER_UNIT  # the start-up circle, as large as in the perspective
        top = (WIDTH // 2, round(HEIGHT / 2 - radius))
        with Viewer(args=["--ortho"]) as viewer:
            settled(viewer)
            viewer.wheel(top, 3)
            # the circle's bottom, 620 rows down before, leaves the view
            zoomed = viewer.screenshot_when(
                lambda image: not any(is_green(image.pixel(WIDTH // 2, y)) for y in range(600, 640)))
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))
        # the circle's top stays under the cursor; it grows by a tenth a click about it
        grown = radius * 1.1 ** 3
        column = [y for y in range(HEIGHT) if is_green(zoomed.pixel(WIDTH // 2, y))]
        self.assertAlmostEqual(min(column) + 0.5, HEIGHT / 2 - radius, delta=1.5)
        row = round(top[1] + grown) - ROWS_ABOVE_MARKS
        left, right = circle_extent_on_row(zoomed, row, WIDTH // 2)
        half = math.sqrt(grown ** 2 - (row + 0.5 - top[1] - grown) ** 2)
        self.assertAlmostEqual(-left, half, delta=2)
        self.assertAlmostEqual(right, half, delta=2)

    def test_a_view_key_turns_to_its_view_and_then_the_viewer_idles(self):
        # from the front the start-up circle and its square are seen edge on: one row, the
        # square's near corners (3 units nearer) widest
        half = 3 / (10 - 3) * FOCAL
        start_point = (round(WIDTH / 2 + 3 / 10 * FOCAL), HEIGHT // 2)

        def edge_on(image):
            points = away_from_marks(scene_points(image, drawn, 2), start_point)
            return points and all(abs(y + 0.5 - HEIGHT / 2) <= 2 for _, y in points)

        with Viewer() as viewer:
            start_up = settled(viewer)
            front = hold_key_until(viewer, "1", edge_on)
            self.assertTrue(edge_on(front), "the front view does not show the circle edge on")
            row = [x for x in range(WIDTH) if drawn(front.pixel(x, HEIGHT // 2))]
            self.assertAlmostEqual(min(row) + 0.5, WIDTH / 2 - half, delta=1.5)
            self.assertAlmostEqual(max(row) + 0.5, WIDTH / 2 + half, delta=1.5)
            # the turn over, the loop waits: no processor time goes by
            viewer.settle()
            busy = cpu_seconds(viewer.process.pid)
            time.sleep(2)
            self.assertLess(cpu_seconds(viewer.process.pid) - busy, 0.1, "the viewer kept drawing")
            # the start-up arc's plane is the start-up view, exactly
            plane = hold_key_until(viewer, "0", lambda image: differing_pixels(image, start_up, SCENE) == 0)
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(differing_pixels(plane, start_up, SCENE), 0)


def cpu_seconds(pid):
    """User and system time of the process so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


if __name__ == "__main__":
    unittest.main()
