"""A G-code toolpath opened as any file is: the window draws its arcs in green and its moves
in grey, its traverses fainter than its feed moves and its helices climbing as the tool does;
`--json` reports each arc with its line, N number, G2/G3, unit, helix rise and findings, and a
line that is not G-code refuses the file with its line, exit 1."""

import json
import os
import unittest

from harness import PANEL_BOX, Viewer, is_blue, is_green, make_workdir, near, read_png, run

NO_DISPLAY = {"DISPLAY": None, "WAYLAND_DISPLAY": None}
SCENE = (PANEL_BOX[2] + 4, 0, 1280, 720)

# a slot's outline in inches: two half turns joined by feed moves, a helix down into it, and an
# arc whose end is 0.01 inch off its circle
PART = """%
(slot) G20 G17 G90
N10 G0 X0 Y0 Z0.5
N20 G1 Z0 F20
N30 G1 X2
N40 G3 X2 Y1 I0 J0.5
N50 G1 X0
G3 X0 Y0 R0.5 ; the other end
G2 X0 Y0 Z-0.25 I0.5 J0.5 P2
G2 X1.01 Y0 I0.5 J0 G38.2
M30
"""


# seen from the front: three turns of radius 10 climbing 20 from the rectangle at Z 0, between
# a feed move up at X -30 and one down at X 30, joined over the top by a traverse at Z 30
TOWER = """G21 G17 G90
G0 X-30 Y0 Z-10
G1 Z30 F100
G0 X30
G1 Z-10
G0 X10 Z0
G3 X10 Y0 Z20 I-10 J0 P3
M30
"""
FRONT = ["--view", "front", "--ortho", "--size", "640x480"]


def is_move(c):
    """The grey of a drawing's own lines over the default background."""
    return near(c, (90, 102, 108), 15)


def is_yellow(c):
    return c[0] > 180 and c[1] > 140 and c[2] < 90


def lightness(c):
    return sum(c)


def rows_with(image, test):
    return sorted({y for y in range(image.height) for x in range(image.width) if test(image.pixel(x, y))})


class Gcode(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = make_workdir()
        cls.path = os.path.join(cls.folder, "slot.ngc")
        with open(cls.path, "w", encoding="utf-8") as file:
            file.write(PART)

    def test_json_reports_each_arc_with_its_source(self):
        code, out, err = run(["--json", "slot.ngc"], workdir=self.folder, env=NO_DISPLAY)
        self.assertEqual(code, 0)
        self.assertEqual(err, "arcview: slot.ngc:10: G38.2 is not read; passed over\n")
        arcs = json.loads(out)["arcs"]
        sources = [(a["source"]["line"], a["source"]["entity"], a["source"]["handle"], a["source"]["units"])
                   for a in arcs]
        self.assertEqual(sources, [(6, "G3", "N40", "inches"), (8, "G3", "", "inches"),
                                   (9, "G2", "", "inches"), (10, "G2", "", "inches")])
        self.assertEqual([a["arc"]["center"] for a in arcs[:2]], [[2.0, 0.5, 0.0], [0.0, 0.5, 0.0]])
        # two turns down 0.25: a G2's normal is -Z, along which it rises 0.25, to its real end
        helix = arcs[2]
        self.assertEqual((helix.get("name"), helix["arc"]["sweepDegrees"], helix["arc"]["normal"], helix["arc"]["rise"]),
                         (None, 720.0, [0.0, 0.0, -1.0], 0.25))
        self.assertEqual((helix["startPoint"][2], helix["endPoint"][2]), (0.0, -0.25))
        self.assertEqual([a["arc"].get("rise") for a in arcs], [None, None, 0.25, None])
        self.assertEqual([a.get("problems") for a in arcs], [None, None, None, ["end off circle"]])
        self.assertTrue(arcs[3]["name"].startswith("end off circle by 0.01"), arcs[3]["name"])

    def test_a_line_that_is_not_gcode_refuses_the_file(self):
        with open(os.path.join(self.folder, "bad.nc"), "w", encoding="utf-8") as file:
            file.write("G0 X0 Y0\nG1 X\n")
        code, out, err = run(["--json", "bad.nc"], workdir=self.folder, env=NO_DISPLAY)
        self.assertEqual((code, out, err), (1, "", "arcview: bad.nc:2: the word X without a number\n"))

    def test_the_window_draws_the_arcs_and_the_moves(self):
        with Viewer(workdir=self.folder, args=["slot.ngc"], title="arcview - slot.ngc") as viewer:
            image = viewer.screenshot_when(lambda im: im.count(SCENE, is_green) > 200)
            code, _, err = viewer.stop()
        self.assertEqual(code, 0)
        self.assertIn("G38.2 is not read", err)
        self.assertGreater(image.count(SCENE, is_move), 50)


class Toolpath(unittest.TestCase):
    """The pictures of one toolpath seen from the front, as it is and changed by a word: what
    differs is what the word draws."""

    @classmethod
    def setUpClass(cls):
        cls.folder = make_workdir()

    def picture(self, name, program):
        with open(os.path.join(self.folder, name + ".ngc"), "w", encoding="utf-8") as file:
            file.write(program)
        code, out, err = run(["--screenshot", name + ".png", *FRONT, name + ".ngc"], workdir=self.folder,
                             env=NO_DISPLAY)
        self.assertEqual((code, err), (0, ""))
        return read_png(os.path.join(self.folder, name + ".png"))

    def test_a_helix_climbs_from_its_rectangle_to_its_end(self):
        image = self.picture("tower", TOWER)
        flat = self.picture("flat", TOWER.replace("Z20 I-10", "I-10"))
        green, blue = rows_with(image, is_green), rows_with(image, is_blue)
        # the rectangle stays in the start's plane, seen edge on: a line a pixel or two high
        self.assertLessEqual(blue[-1] - blue[0], 2, blue)
        columns = [x for x in range(image.width) for y in blue[:1] if is_blue(image.pixel(x, y))]
        width = columns[-1] - columns[0]  # 20 units, as many as it climbs
        self.assertGreater(width, 100)
        # from the rectangle up through every row to the top, one diameter above it
        self.assertLessEqual(abs(green[-1] - blue[0]), 6)
        self.assertLessEqual(abs(blue[0] - green[0] - width), 8, (green[0], blue[0], width))
        self.assertGreater(len(green), 0.9 * (green[-1] - green[0]))
        flat_green = rows_with(flat, is_green)
        self.assertLessEqual(flat_green[-1] - flat_green[0], 14, "flat, only its marks rise off its line")

    def test_a_traverse_is_fainter_than_a_feed_move(self):
        image = self.picture("tower", TOWER)
        fed = self.picture("fed", TOWER.replace("G0 X30", "G1 X30"))
        differing = [(x, y) for y in range(image.height) for x in range(image.width)
                     if image.pixel(x, y) != fed.pixel(x, y)]
        # only the traverse over the top, which the feed moves' version draws darker
        self.assertGreater(len(differing), 200)
        self.assertLessEqual(max(y for _, y in differing) - min(y for _, y in differing), 2)
        background = image.pixel(5, 5)
        for at in differing:
            traverse, feed = image.pixel(*at), fed.pixel(*at)
            self.assertGreater(lightness(traverse), lightness(feed), at)
            self.assertLess(lightness(traverse), lightness(background), at)
        # the traverse keeps about a third of the feed move's contrast with the background, away
        # from the corners where it meets the feed moves
        xs = [x for x, _ in differing]
        inner = [(x, y) for x, y in differing if abs(x - (min(xs) + max(xs)) / 2) < (max(xs) - min(xs)) / 4]
        darkest = min(lightness(image.pixel(*at)) for at in inner)
        darkest_fed = min(lightness(fed.pixel(*at)) for at in inner)
        share = (lightness(background) - darkest) / (lightness(background) - darkest_fed)
        self.assertAlmostEqual(share, 0.35, delta=0.05)

    def test_a_click_at_the_helix_top_selects_it(self):
        with open(os.path.join(self.folder, "tower.ngc"), "w", encoding="utf-8") as file:
            file.write(TOWER)
        with Viewer(workdir=self.folder, args=["tower.ngc", *FRONT[:3]], title="arcview - tower.ngc") as viewer:
            image = viewer.screenshot_when(lambda im: im.count(SCENE, is_green) > 200)
            x0, y0, x1, y1 = SCENE
            green = [(x, y) for y in range(y0, y1) for x in range(x0, x1) if is_green(image.pixel(x, y))]
            top = min(y for _, y in green)
            # the end lies at the top row's right: the helix's last point, (10, 0, 20)
            end = max(x for x, y in green if y <= top + 2), top + 1
            self.assertEqual(image.count(SCENE, is_yellow), 0)
            viewer.click(end)
            selected = viewer.screenshot_when(lambda im: im.count(SCENE, is_yellow) > 200)
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)
        self.assertGreater(selected.count(SCENE, is_yellow), 200)


if __name__ == "__main__":
    unittest.main()
