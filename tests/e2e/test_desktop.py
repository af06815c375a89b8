"""The viewer as a desktop user expects it: no camera jump after the pointer crossed the panel,
Escape that cancels before it closes, a panel that stays reachable and sharp on a dense screen,
a saved layout that cannot spoil the next start, and a program that finds its files from any
folder."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from harness import (BINARY, PANEL, PANEL_BODY, PANEL_BOX, PANEL_TEXT, TITLE_BAR, Viewer, WindowManager,
                     circle_extent_on_row, differing_pixels, is_dark, is_text, make_workdir, near,
                     no_data_folder_line, read_png, run, title_bar)

SCENE = (PANEL_BOX[2] + 4, 0, 1280, 720)
SHOTS = os.environ.get("ARCVIEW_SHOTS")
PANEL_ENTRY = "[Window][\u63a7\u5236\u9762\u677f]\n"


def panel_outline(image):
    """The panel's outline as x0, y0, x1, y1 (x1, y1 past the end), as PANEL_BOX gives it: its
    title bar (found on every eighth column, then measured on its first row) widened by the
    1-pixel border, down to the last row of its body's colour in the padding left of its
    widgets. None without a title bar."""
    def in_bar(c):
        return any(near(c, colour, 2) for colour in TITLE_BAR)

    rows = [y for y in range(image.height)
            if sum(in_bar(image.pixel(x, y)) for x in range(0, image.width, 8)) >= 100 // 8]
    if not rows:
        return None
    xs = image.columns_where(rows[0], in_bar)
    x0, y0, x1, y1 = min(xs), rows[0], max(xs) + 1, rows[-1] + 1
    body = image.rows_where(x0 + 2, lambda c: near(c, PANEL_BODY, 2), y1)
    return (x0 - 1, y0 - 1, x1 + 1, max(body) + 2) if body else None


def outline_when(viewer, expected, shot):
    """The panel's outline in the first picture that shows it as expected, or in the last one
    taken, which is kept as shot."""
    seen = {}

    def shows_expected(image):
        seen["outline"] = panel_outline(image)
        return seen["outline"] == expected

    keep(viewer.screenshot_when(shows_expected), shot)
    return seen["outline"]


def saved_panel(workdir):
    """The panel's Pos and Size in the layout file written at exit, as two (x, y) pairs."""
    with open(os.path.join(workdir, "imgui.ini"), encoding="utf-8") as f:
        entry = f.read().split(PANEL_ENTRY, 1)[1].split("\n\n", 1)[0]
    pair = lambda key: tuple(map(int, re.search(key + r"=(-?\d+),(-?\d+)", entry).groups()))
    return pair("Pos"), pair("Size")


def keep(image, name):
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        image.save(os.path.join(SHOTS, name + ".png"))


def text_rows(image, box):
    """The rows of box that hold light text pixels."""
    x0, y0, x1, y1 = box
    return [y for y in range(y0, y1) if any(is_text(image.pixel(x, y)) for x in range(x0, x1))]


class PointerAndKeys(unittest.TestCase):
    DRAG = (1000, 650), (1160, 650)  # an eighth of the width: a 45 degree orbit

    def test_a_drag_after_the_pointer_crossed_the_panel_moves_by_exactly_the_drag(self):
        with Viewer() as viewer:
            viewer.drag(1, *self.DRAG)
            expected = viewer.screenshot()
            viewer.stop()
        crossings = {
            "clickedAButton": lambda v: v.click(PANEL["distanceReset"]),
            "passedOverIt": lambda v: [v.move(x, 200) for x in range(50, 1000, 50)],
            "draggedThePanel": lambda v: v.drag(1, PANEL["emptySpot"], PANEL["emptySpot"]),
        }
        for name, cross in crossings.items():
            with self.subTest(name), Viewer() as viewer:
                cross(viewer)
                viewer.drag(1, *self.DRAG)
                self.assertEqual(differing_pixels(viewer.screenshot(), expected, SCENE), 0)
                viewer.stop()

    def test_escape_cancels_what_the_panel_is_doing_and_closes_only_after(self):
        edits = {
            "typedValue": lambda v: (v.type_into(PANEL["radius"], "7", enter=False)),
            "colourPicker": lambda v: v.click(PANEL["backgroundSwatch"]),
        }
        for name, edit in edits.items():
            with self.subTest(name), Viewer() as viewer:
                before = viewer.screenshot()
                edit(viewer)
                viewer.settle()
                busy = viewer.screenshot()
                viewer.key("Escape")
                viewer.settle()
                self.assertTrue(viewer.alive(), "Escape closed the window while the panel had it")
                viewer.move(1100, 650)  # off the swatch, whose tooltip would cover the scene
                viewer.settle()
                after = viewer.screenshot()
                # the edit was cancelled, the popup closed: the picture is the first one again
                self.assertGreater(differing_pixels(busy, before, PANEL_BOX), 0)
                self.assertEqual(differing_pixels(after, before, SCENE), 0)
                self.assertEqual(circle_extent_on_row(after, 360, 640),
                                 circle_extent_on_row(before, 360, 640))
                code, _, err = viewer.stop()
                self.assertEqual((code, err), (0, ""))


class Panel(unittest.TestCase):
    def assertTitleBarInside(self, image):
        bar = title_bar(image)
        self.assertIsNotNone(bar, "no title bar in the picture")
        x0, y0, x1, y1 = bar
        self.assertGreaterEqual(x0, 0)
        self.assertGreaterEqual(y0, 0)
        self.assertLessEqual(x1, image.width)
        self.assertLessEqual(y1, image.height)
        self.assertGreater(x1 - x0, PANEL_BOX[2] - PANEL_BOX[0] - 4, "the whole bar shows")

    def test_the_title_bar_comes_back_into_the_window(self):
        layout = ("[Window][\u63a7\u5236\u9762\u677f]\nPos=5000,5000\nSize=365,330\nCollapsed=0\n")
        cases = {
            "shrunkToOnePixel": (None, (1, 1)),
            "shrunkSmall": (None, (200, 120)),
            "savedFarOutside": (layout.encode(), None),
        }
        for name, (saved, shrink) in cases.items():
            workdir = make_workdir(replace={"imgui.ini": saved} if saved else None)
            with self.subTest(name), WindowManager(), Viewer(workdir) as viewer:
                if shrink:
                    viewer.resize(*shrink)
                    viewer.settle()
                    viewer.resize(1280, 720)
                    viewer.settle()
                self.assertTitleBarInside(viewer.screenshot())
                viewer.stop()
            # and the layout saved at the end is inside too: the next run starts with it so
            with self.subTest(name + "NextRun"), Viewer(workdir) as viewer:
                self.assertTitleBarInside(viewer.screenshot())
                viewer.stop()

    def test_a_layout_inside_the_window_is_never_moved(self):
        layout = "[Window][\u63a7\u5236\u9762\u677f]\nPos=600,300\nSize=365,330\nCollapsed=0\n"
        with Viewer(make_workdir(replace={"imgui.ini": layout.encode()})) as viewer:
            viewer.resize(1000, 700)
            viewer.settle()
            bar = title_bar(viewer.screenshot())
            viewer.stop()
        self.assertEqual(bar[:2], (601, 301))  # the bar starts inside the panel's 1-pixel border

    def test_a_saved_layout_the_window_cannot_show_gives_the_first_use_one(self):
        first_use = ((PANEL_BOX[0], PANEL_BOX[1]), (PANEL_BOX[2] - PANEL_BOX[0], PANEL_BOX[3] - PANEL_BOX[1]))
        layouts = {
            "sizeNotANumber": "Pos=200,100\nSize=nan,-5\n",
            "largerThanTheWindow": "Pos=8,8\nSize=5000,5000\n",
            "widerThanTheWindow": "Pos=100,100\nSize=1300,300\n",
            "negativeSize": "Pos=200,100\nSize=-365,300\n",
            "negativeCorner": "Pos=-40,100\nSize=365,326\n",
        }
        for name, layout in layouts.items():
            workdir = make_workdir(replace={"imgui.ini": (PANEL_ENTRY + layout + "Collapsed=0\n").encode()})
            with self.subTest(name), Viewer(workdir) as viewer:
                self.assertEqual(outline_when(viewer, PANEL_BOX, f"unusable-layout-{name}"), PANEL_BOX)
                self.assertEqual(viewer.stop()[0], 0)
                # and that is what is saved, so the next run starts from a usable one
                self.assertEqual(saved_panel(workdir), first_use)

    def test_the_panel_starts_as_tall_as_what_it_shows(self):
        height = PANEL_BOX[3] - PANEL_BOX[1]
        # both sections open at the exit: the saved panel is tall, the next start shows them closed
        workdir = make_workdir()
        with Viewer(workdir) as viewer:
            viewer.open_sections()
            viewer.stop()
        (x, y), (width, saved_height) = saved_panel(workdir)
        self.assertGreater(saved_height, height + 200)
        with Viewer(workdir) as viewer:
            self.assertEqual(outline_when(viewer, PANEL_BOX, "restarted-after-open-sections"), PANEL_BOX)
            viewer.stop()
        self.assertEqual(saved_panel(workdir), ((x, y), (width, height)))

        # the saved corner and width stay as saved
        layout = PANEL_ENTRY + "Pos=600,150\nSize=300,560\nCollapsed=0\n"
        workdir = make_workdir(replace={"imgui.ini": layout.encode()})
        expected = (600, 150, 900, 150 + height)
        with Viewer(workdir) as viewer:
            self.assertEqual(outline_when(viewer, expected, "saved-tall-and-narrow"), expected)
            viewer.stop()
        self.assertEqual(saved_panel(workdir), ((600, 150), (300, height)))

    def test_a_dense_screen_doubles_the_text(self):
        def title_text_height(image):
            rows = text_rows(image, title_bar(image))
            return max(rows) - min(rows) + 1

        # a server with no client left resets and forgets its resources: the window manager
        # stays connected from the setting to the end
        with WindowManager():
            with Viewer() as viewer:
                normal = viewer.screenshot()
                viewer.stop()
            saved = subprocess.run(["xrdb", "-query"], capture_output=True, text=True).stdout
            subprocess.run(["xrdb", "-nocpp", "-merge"], input="Xft.dpi: 192\n", text=True, check=True)
            try:
                with Viewer() as viewer:
                    dense = viewer.screenshot()
                    code, _, err = viewer.stop()
            finally:
                if saved.strip():
                    subprocess.run(["xrdb", "-nocpp", "-load"], input=saved, text=True, check=True)
                else:
                    subprocess.run(["xrdb", "-remove"], check=True)
        self.assertEqual((code, err), (0, ""))
        self.assertAlmostEqual(title_text_height(dense) / title_text_height(normal), 2, delta=0.2)
        x0, _, x1, _ = title_bar(dense)
        self.assertAlmostEqual((x1 - x0) / (PANEL_BOX[2] - PANEL_BOX[0]), 2, delta=0.05)
        # the scene itself is not scaled: right of the larger panel it is the same picture
        self.assertEqual(differing_pixels(dense, normal, (x1 + 4, 0, 1280, 720)), 0)


class Files(unittest.TestCase):
    def test_runs_from_any_folder_and_says_when_its_files_are_nowhere(self):
        empty = tempfile.mkdtemp(prefix="arcview-e2e-empty-")
        self.addCleanup(shutil.rmtree, empty, True)
        code, out, err = run(["--screenshot", "picture.png", "--with-panel"], empty)
        self.assertEqual((code, out, err), (0, "", ""))
        picture = read_png(os.path.join(empty, "picture.png"))
        self.assertTrue(is_dark(picture.pixel(640, 360)))
        self.assertIsNotNone(circle_extent_on_row(picture, 360, 640))
        self.assertGreater(picture.count(PANEL_TEXT["distanceCaption"], is_text), 30)  # Chinese glyphs

        alone = tempfile.mkdtemp(prefix="arcview-e2e-alone-")
        self.addCleanup(shutil.rmtree, alone, True)
        shutil.copy(BINARY, alone)
        lonely = os.path.join(alone, "arcview")
        process = subprocess.run([lonely, "--screenshot", "picture.png"], cwd=empty,
                                 capture_output=True, text=True, timeout=60)
        lines = process.stderr.splitlines()
        self.assertEqual(lines[0] + "\n", no_data_folder_line(lonely))
        self.assertEqual(lines[1:], ["arcview: cannot use the font fonts/MiSans-Regular.ttf; "
                                     "the panel uses the built-in font"])
        self.assertTrue(process.stdout.startswith("ShaderProgram: Failed to open file: shaders/point.vert\n"))

    def test_runs_from_the_repository_root_as_the_readme_shows(self):
        # the root has shaders/ and a fonts/ that holds only a README: the executable's folder
        # has the font, and the labels are the same glyphs as in a run from there
        root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        scratch = tempfile.mkdtemp(prefix="arcview-e2e-root-")
        self.addCleanup(shutil.rmtree, scratch, True)
        pictures = {}
        for name, folder in {"repositoryRoot": root, "buildTree": os.path.dirname(BINARY)}.items():
            pictures[name] = os.path.join(scratch, name + ".png")
            # as the README writes it: build/arcview, relative to the folder it runs in
            command = os.path.join(".", os.path.relpath(BINARY, folder))
            process = subprocess.run([command, "--screenshot", pictures[name], "--with-panel"],
                                     cwd=folder, capture_output=True, text=True, timeout=60)
            self.assertEqual((process.returncode, process.stdout, process.stderr), (0, "", ""), name)
        from_root, from_build = (read_png(pictures[n]) for n in ("repositoryRoot", "buildTree"))
        keep(from_root, "from-the-repository-root")
        for label in ("distanceCaption", "placementHeader", "measurementsHeader"):
            self.assertEqual(differing_pixels(from_root, from_build, PANEL_TEXT[label]), 0, label)
        self.assertGreater(from_root.count(PANEL_TEXT["distanceCaption"], is_text), 30)

if __name__ == "__main__":
    unittest.main()
