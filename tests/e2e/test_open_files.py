"""Files of arcs opened from the command line: every arc drawn, the first view framing them all
wherever they lie, the window named after the file; a file that cannot be read stops the
program before any window or picture, in one line."""

import itertools
import json
import os
import subprocess
import threading
import time
import unittest

from harness import (OPEN_PANEL, PANEL, PANEL_BOX, BACKGROUND, Viewer, differing_pixels, is_dark, is_green,
                     make_workdir, near, read_png, run, wait_until)

SURVEY = (500000.0, 4000000.0, 0.0)
# files are dropped as a file manager drops them, by a small XDND source on Debian's Python,
# which has python3-xlib
DEBIAN_PYTHON = os.environ.get("ARCVIEW_DEBIAN_PYTHON", "/usr/bin/python3")
XDND_DROP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "xdnd_drop.py")
PANEL_LINE = 22  # pixels from one line of the panel's text to the next
FILES_HEADER = (60, 314)  # the "文件" section's header, under the two closed sections
EXPORT_BUTTON = (205, 410)  # "导出 JSON", once an edit's warning stands above it
ALL_CENTRES = (28, 426)  # the box of "显示全部圆心", in the opened section of one file


def write(workdir, name, text):
    path = os.path.join(workdir, name)
    with open(path, "w") as file:
        file.write(text)
    return path


def site_text():
    """A full circle at a survey point and a quarter arc 200 units east of it."""
    x, y, z = SURVEY
    arcs = [{"center": [x, y, z], "radius": 50},
            {"center": [x + 200, y, z], "radius": 20, "sweep": 90, "name": "east"}]
    return json.dumps({"arcs": arcs})


def site_json(workdir):
    return write(workdir, "site.json", site_text())


# The smallest ASCII drawing: one ENTITIES section with an ARC at the survey point, radius 50,
# from 0 to 180 degrees, and a LINE under it.
SITE_DXF = "\n".join([
    "0", "SECTION", "2", "ENTITIES",
    "0", "ARC", "8", "survey", "10", "500000.0", "20", "4000000.0", "30", "0.0", "40", "50.0",
    "50", "0.0", "51", "180.0",
    "0", "LINE", "8", "survey", "10", "499940.0", "20", "3999990.0", "30", "0.0",
    "11", "500060.0", "21", "3999990.0", "31", "0.0",
    "0", "ENDSEC", "0", "EOF", ""])


def drop(viewer, *paths):
    """Drops paths on the viewer's window, over its scene; whether the window took them."""
    x, y = viewer.to_screen(900, 400)
    done = subprocess.run([DEBIAN_PYTHON, XDND_DROP, viewer.window, str(x), str(y), *paths],
                          capture_output=True, text=True, timeout=30)
    return done.returncode == 0


def window_name(viewer):
    return subprocess.run(["xdotool", "getwindowname", viewer.window], capture_output=True, text=True,
                          check=True).stdout.strip()


def green_columns(image):
    return sorted({x for y in range(image.height) for x in range(0, image.width, 2)
                   if is_green(image.pixel(x, y))})


def is_red(c):
    return c[0] > 180 and c[1] < 90 and c[2] < 90


def is_yellow(c):
    return c[0] > 180 and c[1] > 140 and c[2] < 90


def yellow_pixels(image):
    return [(x, y) for y in range(0, image.height, 2) for x in range(0, image.width, 2)
            if is_yellow(image.pixel(x, y))]


def yellows(image):
    return len(yellow_pixels(image))


def centre_pixels(image):
    """The black of the arcs' centres, right of the panel."""
    return [(x, y) for y in range(image.height) for x in range(PANEL_BOX[2] + 5, image.width)
            if is_dark(image.pixel(x, y))]


def quarter_arc_pixel(image):
    """A pixel of the quarter arc: the rightmost green of the picture."""
    return max(((x, y) for y in range(image.height) for x in range(800, image.width, 2)
                if is_green(image.pixel(x, y))), key=lambda p: p[0])


def spread(image):
    """How wide the yellow is, in pixels."""
    xs = [x for x, _ in yellow_pixels(image)]
    return max(xs) - min(xs) if xs else 0


class OpenFiles(unittest.TestCase):
    def test_a_file_opens_framed_under_its_name(self):
        workdir = make_workdir()
        path = site_json(workdir)
        with Viewer(workdir=workdir, args=[path], title="arcview - site.json") as viewer:
            image = viewer.screenshot()
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))
        columns = green_columns(image)
        # both arcs are in view, the circle at the left and the quarter arc at the right, with
        # the background all round them
        self.assertTrue(columns and columns[0] > 100 and columns[-1] < 1180, columns[:3])
        self.assertGreater(columns[-1] - columns[0], 500)
        for corner in ((5, 5), (1274, 5), (1274, 714)):
            self.assertTrue(near(image.pixel(*corner), BACKGROUND), corner)

    def test_files_dropped_on_the_window_join_the_scene(self):
        workdir = make_workdir()
        path = site_json(workdir)
        broken = write(workdir, "broken.json", '{"arcs": [')
        drawing = write(workdir, "site.dxf", SITE_DXF)
        with Viewer(workdir=workdir, args=[path], title="arcview - site.json") as opened:
            expected = opened.screenshot()
            opened.stop()
        with Viewer(workdir=workdir) as viewer:
            self.assertTrue(drop(viewer, path))
            # the settings' arc gives way to the file, framed as if it had been opened
            scene = (420, 0, 1280, 720)
            image = viewer.screenshot_when(lambda i: differing_pixels(i, expected, scene) == 0)
            self.assertEqual(differing_pixels(image, expected, scene), 0)
            self.assertEqual(window_name(viewer), "arcview - site.json")
            # a file it cannot read is said once; the one beside it still joins
            self.assertTrue(drop(viewer, broken, drawing))
            deadline = time.time() + 10
            while window_name(viewer) != "arcview - site.json and 1 more" and time.time() < deadline:
                time.sleep(0.2)
            self.assertEqual(window_name(viewer), "arcview - site.json and 1 more")
            code, _, err = viewer.stop()
        self.assertEqual(code, 0)
        self.assertEqual(len(err.splitlines()), 1, err)
        self.assertIn("broken.json:1:", err)

    def test_a_click_selects_the_nearest_arc_and_f_frames_it(self):
        workdir = make_workdir()
        path = site_json(workdir)
        with Viewer(workdir=workdir, args=[path], title="arcview - site.json") as viewer:
            start = viewer.screenshot()
            x, y = quarter_arc_pixel(start)
            viewer.click((x, y))
            selected = viewer.screenshot_when(lambda im: yellows(im) > 20)
            viewer.open_sections()
            # the selected arc's name and source come first, two lines above its report
            x, y = OPEN_PANEL["copyJson"]
            viewer.click((x, y + 2 * PANEL_LINE))
            copied = json.loads(viewer.clipboard())
            viewer.key("f")
            framed = viewer.screenshot_when(lambda im: spread(im) > 400)
            # a click on empty space clears the selection
            viewer.click((1100, 650))
            cleared = viewer.screenshot_when(lambda im: yellows(im) == 0)
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)
        self.assertEqual(yellows(start), 0)
        # only the quarter arc and its rectangle turned yellow: the circle at the left is green
        self.assertGreater(min(x for x, _ in yellow_pixels(selected)), 640)
        [arc] = copied["arcs"]
        self.assertEqual(arc["name"], "east")
        self.assertEqual(arc["source"]["file"], path)
        self.assertEqual(arc["source"]["index"], 1)
        self.assertEqual(arc["arc"]["center"], [SURVEY[0] + 200, SURVEY[1], SURVEY[2]])
        self.assertGreater(spread(framed), 400)
        self.assertEqual(yellows(cleared), 0)

    def test_an_arcs_centre_shows_under_the_cursor_and_every_one_with_the_panels_box(self):
        workdir = make_workdir()
        path = site_json(workdir)
        with Viewer(workdir=workdir, args=[path], title="arcview - site.json") as viewer:
            start = viewer.screenshot()
            # the circle's centre is left of the window's middle
            x, y = quarter_arc_pixel(start)
            viewer.move(x, y)
            hovered = viewer.screenshot_when(lambda im: len(centre_pixels(im)) > 20)
            viewer.move(1100, 650)
            away = viewer.screenshot_when(lambda im: not centre_pixels(im))
            viewer.click(FILES_HEADER)
            viewer.click(ALL_CENTRES)
            every = viewer.screenshot_when(lambda im: min(x for x, _ in centre_pixels(im) or [(640, 0)]) < 640)
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)
        self.assertEqual(centre_pixels(start), [])
        self.assertGreater(min(x for x, _ in centre_pixels(hovered)), 640)
        self.assertEqual(centre_pixels(away), [])
        # with the cursor over the panel: the box's doing, the circle's centre and the quarter's
        xs = [x for x, _ in centre_pixels(every)]
        self.assertLess(min(xs), 640)
        self.assertGreater(max(xs), 640)

    def test_a_file_that_changes_is_reloaded_and_a_bad_version_keeps_the_last_good_one(self):
        workdir = make_workdir()
        path = site_json(workdir)
        circle_only = json.dumps({"arcs": [{"center": list(SURVEY), "radius": 50}]})
        with Viewer(workdir=workdir, args=[path], title="arcview - site.json") as viewer:
            both = green_columns(viewer.screenshot())
            right = both[-1]

            def replace(text):
                # written beside it and renamed over it, as editors and programs save
                with open(path + ".new", "w") as file:
                    file.write(text)
                os.replace(path + ".new", path)

            # no input: the viewer notices by itself
            replace(circle_only)
            alone = viewer.screenshot_when(lambda im: green_columns(im)[-1] < right - 100, settled=True)
            # a broken version, then none at all: the last good arcs stay
            replace('{"arcs": [\n  {"radius": }\n]}\n')
            wait_until(lambda: "syntax error" in viewer.read(viewer.err), "the broken version went unseen")
            viewer.settle_after_change()
            broken = viewer.screenshot()
            os.remove(path)
            viewer.settle_after_change()
            gone = viewer.screenshot()
            # the next good version is picked up, written in place this time
            with open(path, "w") as file:
                file.write(site_text())
            back = viewer.screenshot_when(lambda im: green_columns(im)[-1] >= right - 4)
            code, _, err = viewer.stop()
        self.assertEqual(code, 0)
        self.assertLess(green_columns(alone)[-1], right - 100)
        self.assertEqual(green_columns(broken), green_columns(alone))
        self.assertEqual(green_columns(gone), green_columns(alone))
        self.assertAlmostEqual(green_columns(back)[-1], right, delta=4)
        # the broken version is said once, with its line, column and arc, and nothing else is said
        lines = err.splitlines()
        self.assertEqual(len(lines), 1, err)
        self.assertTrue(lines[0].startswith(f"arcview: {path}:2:14: in arc 0: syntax error "), err)

    def test_a_file_rewritten_many_times_a_second_shows_only_whole_versions(self):
        workdir = make_workdir()
        path = site_json(workdir)
        versions = [site_text(), json.dumps({"arcs": [{"center": list(SURVEY), "radius": 50}]}),
                    '{"arcs": [\n  {"radius": }\n]}\n']
        with Viewer(workdir=workdir, args=[path], title="arcview - site.json") as viewer:
            whole = {tuple(green_columns(viewer.screenshot()))}
            done = threading.Event()

            def writer():
                for n in itertools.count():
                    if done.is_set():
                        break
                    text = versions[n % 3]
                    if n % 2:
                        with open(path, "w") as file:  # in place: a reader may catch it half written
                            file.write(text)
                    else:
                        with open(path + ".new", "w") as file:
                            file.write(text)
                        os.replace(path + ".new", path)
                    time.sleep(0.03)

            thread = threading.Thread(target=writer)
            thread.start()
            seen = []
            for _ in range(8):
                seen.append(tuple(green_columns(viewer.screenshot())))
                time.sleep(0.4)
            done.set()
            thread.join()
            with open(path + ".new", "w") as file:
                file.write(versions[1])
            os.replace(path + ".new", path)
            last = viewer.screenshot_when(lambda im: green_columns(im)[-1] < max(next(iter(whole))) - 100)
            self.assertTrue(viewer.alive())
            whole.add(tuple(green_columns(last)))
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)
        # every picture is one version or the other, never a mix
        for picture in seen:
            self.assertIn(picture, whole)

    def test_tab_and_the_list_step_through_the_arcs(self):
        workdir = make_workdir()
        path = site_json(workdir)
        with Viewer(workdir=workdir, args=[path], title="arcview - site.json") as viewer:
            viewer.click((1100, 650))  # the scene has the keyboard, not the panel
            viewer.key("Tab")
            first = viewer.screenshot_when(lambda im: yellows(im) > 20)
            viewer.key("Tab")
            second = viewer.screenshot_when(lambda im: yellow_pixels(im) and
                                            min(x for x, _ in yellow_pixels(im)) > 640)
            # Shift+Tab from the first arc goes round to the last: held as a chord
            viewer.key("shift+Tab")
            viewer.key("shift+Tab")
            back = viewer.screenshot_when(lambda im: yellow_pixels(im) and
                                          max(x for x, _ in yellow_pixels(im)) > 640)
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)
        # the circle at the left is arc 0, the quarter arc at the right arc 1
        self.assertLess(max(x for x, _ in yellow_pixels(first)), 640)
        self.assertGreater(min(x for x, _ in yellow_pixels(second)), 640)
        self.assertGreater(min(x for x, _ in yellow_pixels(back)), 640)

    def test_the_panel_edits_the_selected_arc_and_exports_the_scene(self):
        workdir = make_workdir()
        path = site_json(workdir)
        with Viewer(workdir=workdir, args=[path], title="arcview - site.json") as viewer:
            viewer.click(FILES_HEADER)
            viewer.click((1100, 650))
            viewer.key("Tab")  # the circle of radius 50
            small = viewer.screenshot_when(lambda im: yellows(im) > 20)
            viewer.type_into(PANEL["radius"], "80")
            large = viewer.screenshot_when(lambda im: max(x for x, _ in yellow_pixels(im) or [(0, 0)]) >
                                           max(x for x, _ in yellow_pixels(small)) + 20)
            # the edit's warning has pushed the buttons down by its two lines
            viewer.click(EXPORT_BUTTON)
            exported = os.path.join(workdir, "arcview-0001.json")
            for _ in range(50):
                if os.path.exists(exported):
                    break
                time.sleep(0.1)
            # a new reading of the file replaces the edit
            with open(path + ".new", "w") as file:
                file.write(site_text())
            os.replace(path + ".new", path)
            reloaded = viewer.screenshot_when(lambda im: abs(spread(im) - spread(small)) <= 2)
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)
        # the panel hides the circles' left: measure their heights
        height = lambda image: (max(y for _, y in yellow_pixels(image)) - min(y for _, y in yellow_pixels(image)))
        self.assertAlmostEqual(height(large) / height(small), 80 / 50, delta=0.05)
        with open(exported) as file:
            scene = json.load(file)
        self.assertEqual([arc["arc"]["radius"] for arc in scene["arcs"]], [80, 20])
        self.assertEqual(scene["arcs"][1]["name"], "east")
        # the export opens as a file of arcs again
        code, out, _ = run(["--json", exported], workdir=workdir, env={"DISPLAY": None})
        self.assertEqual(code, 0)
        self.assertEqual([arc["arc"]["radius"] for arc in json.loads(out)["arcs"]], [80, 20])
        self.assertAlmostEqual(spread(reloaded), spread(small), delta=2)

    def test_an_arc_of_a_colour_of_its_own_is_drawn_in_it(self):
        workdir = make_workdir()
        x, y, z = SURVEY
        path = write(workdir, "red.json", json.dumps({"arcs": [
            {"center": [x, y, z], "radius": 50},
            {"center": [x + 200, y, z], "radius": 50, "color": "#ff0000"}]}))
        code, _, err = run([path, "--screenshot", "red.png"], workdir=workdir, env={"DISPLAY": None})
        self.assertEqual((code, err), (0, ""))
        image = read_png(os.path.join(workdir, "red.png"))
        reds = [px for px in range(0, image.width, 2) for py in range(0, image.height, 2)
                if is_red(image.pixel(px, py))]
        # the red circle is the right one; the left one stays green
        self.assertTrue(reds and min(reds) > 640, reds[:3])
        self.assertTrue(green_columns(image) and green_columns(image)[0] < 640)

    def test_a_drawing_makes_a_picture_with_no_display(self):
        workdir = make_workdir()
        path = write(workdir, "site.dxf", SITE_DXF)
        code, _, err = run([path, "--screenshot", "site.png"], workdir=workdir, env={"DISPLAY": None})
        self.assertEqual((code, err), (0, ""))
        image = read_png(os.path.join(workdir, "site.png"))
        columns = green_columns(image)
        # the half circle is framed: centred across the picture, most of its height
        self.assertTrue(columns, "no arc drawn")
        self.assertAlmostEqual((columns[0] + columns[-1]) / 2, 640, delta=20)
        self.assertGreater(columns[-1] - columns[0], 300)

    def test_a_file_that_cannot_be_read_stops_before_any_window(self):
        workdir = make_workdir()
        broken = write(workdir, "broken.json", '{"arcs": [\n  {"radius": 2},\n  {"radius": }\n]}\n')
        cases = [
            (["missing.dxf"], "arcview: missing.dxf: No such file or directory\n"),
            ([workdir], f"arcview: {workdir}: Is a directory\n"),
            ([broken, "--screenshot", "x.png"], None),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                code, out, err = run(args, workdir=workdir, timeout=30)
                self.assertEqual(code, 1)
                self.assertEqual(out, "")
                self.assertEqual(len(err.splitlines()), 1, err)
                if expected is None:
                    self.assertTrue(err.startswith(f"arcview: {broken}:3:14: in arc 1: syntax error "), err)
                else:
                    self.assertEqual(err, expected)
        self.assertFalse(os.path.exists(os.path.join(workdir, "x.png")))


if __name__ == "__main__":
    unittest.main()
