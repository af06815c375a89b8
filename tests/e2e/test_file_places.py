"""The places a file of arcs may stand in, and what they may turn into while the viewer shows it:
two viewers on one file, a file or folder the viewer may not read, a folder removed from under
the file, a FIFO or a folder where the file was. Nothing hangs, each problem is said once, and
the last good arcs stay."""

import json
import os
import shutil
import subprocess
import unittest

from harness import Viewer, make_workdir, near, run, wait_until
from test_open_files import FILES_HEADER, SURVEY, green_columns, site_text

BUTTON = (39, 73, 114)  # a button's face over the panel's body
CIRCLE_ONLY = json.dumps({"arcs": [{"center": list(SURVEY), "radius": 50}]})
# root reads and searches through permission bits, so a root run takes an unprivileged user
USER = 65534 if os.geteuid() == 0 else None


def replace(path, text, mode=None):
    """Written beside it and renamed over it, as editors save; with mode, chmod'ed first."""
    with open(path + ".new", "w") as file:
        file.write(text)
    if mode is not None:
        os.chmod(path + ".new", mode)
    os.replace(path + ".new", path)


def rightmost(image):
    columns = green_columns(image)
    return columns[-1] if columns else None


def buttons_top(image):
    """The top row of the files section's buttons, under what it says of each file: a line
    more pushes them down."""
    rows = [y for y in range(FILES_HEADER[1] + 15, image.height) if near(image.pixel(30, y), BUTTON, 6)]
    return rows[0] if rows else None


def open_files_section(viewer):
    """Opens the files section and waits for its buttons."""
    viewer.click(FILES_HEADER)
    # the panel may take a frame more to fit the opened section
    return viewer.screenshot_when(lambda im: buttons_top(im) is not None, timeout=5, settled=True)


def stop_small(viewer):
    """Viewer.stop for a window smaller than the default, where its pointer position misses."""
    viewer.move(700, 400)
    subprocess.run(["xdotool", "windowfocus", "--sync", viewer.window], capture_output=True, timeout=10)
    viewer.key("Escape")
    viewer.process.wait(timeout=20)
    return viewer.stop()


def shared_workdir():
    """A working directory that the test's unprivileged user may also read and write."""
    workdir = make_workdir()
    os.chmod(workdir, 0o777)
    return workdir


class FilePlaces(unittest.TestCase):
    def test_two_viewers_on_one_file_both_follow_it(self):
        workdir = make_workdir()
        path = os.path.join(workdir, "site.json")
        replace(path, site_text())
        args = [path, "--size", "900x500"]
        with Viewer(workdir=workdir, args=args, title="arcview - site.json") as left, \
                Viewer(workdir=workdir, args=args, title="arcview - site.json") as right:
            subprocess.run(["xdotool", "windowmove", "--sync", right.window, "960", "0"], check=True,
                           capture_output=True, timeout=10)
            right._geometry = None
            right.settle()
            both = [rightmost(viewer.screenshot()) for viewer in (left, right)]
            replace(path, CIRCLE_ONLY)
            alone = [rightmost(viewer.screenshot_when(lambda im: rightmost(im) < both[0] - 100))
                     for viewer in (left, right)]
            with open(path, "w") as file:  # in place this time
                file.write(site_text())
            back = [rightmost(viewer.screenshot_when(lambda im: rightmost(im) >= both[0] - 4))
                    for viewer in (left, right)]
            results = [stop_small(viewer) for viewer in (left, right)]
        self.assertEqual(results, [(0, "", "")] * 2)
        self.assertAlmostEqual(both[0], both[1], delta=2)
        for picture in alone:
            self.assertLess(picture, both[0] - 100)
        for picture in back:
            self.assertAlmostEqual(picture, both[0], delta=4)

    def test_a_fifo_or_a_folder_given_at_start_is_one_line_and_exit_1(self):
        workdir = make_workdir()
        fifo = os.path.join(workdir, "arcs.json")
        os.mkfifo(fifo)
        folder = os.path.join(workdir, "drawings.dxf")
        os.mkdir(folder)
        cases = [
            ("FIFO, viewer", [fifo], f"arcview: {fifo}: not a regular file\n"),
            ("FIFO, --json", [fifo, "--json"], f"arcview: {fifo}: not a regular file\n"),
            ("FIFO, --screenshot", [fifo, "--screenshot", "x.png"], f"arcview: {fifo}: not a regular file\n"),
            ("folder, --json", [folder, "--json"], f"arcview: {folder}: Is a directory\n"),
        ]
        for name, args, expected in cases:
            with self.subTest(name):
                # a read that waited for a writer would end in the timeout instead
                self.assertEqual(run(args, workdir=workdir, timeout=20), (1, "", expected))
        self.assertFalse(os.path.exists(os.path.join(workdir, "x.png")))

    def test_the_file_turns_into_a_fifo_a_folder_then_its_folder_vanishes(self):
        workdir = make_workdir()
        drawings = os.path.join(workdir, "drawings")
        os.mkdir(drawings)
        path = os.path.join(drawings, "site.json")
        replace(path, site_text())
        with Viewer(workdir=workdir, args=[path], title="arcview - site.json") as viewer:
            start = open_files_section(viewer)
            both = rightmost(start)
            os.remove(path)
            os.mkfifo(path)
            fifo = viewer.screenshot_when(lambda im: buttons_top(im) > buttons_top(start), settled=True)
            os.remove(path)
            os.mkdir(path)
            # the same line, with another reason
            wait_until(lambda: "Is a directory" in viewer.read(viewer.err), "the folder went unseen")
            folder = viewer.screenshot_when(lambda im: buttons_top(im) > buttons_top(start), settled=True)
            # still watching, not waiting on anything: the next good version shows
            os.rmdir(path)
            replace(path, CIRCLE_ONLY)
            alone = viewer.screenshot_when(lambda im: rightmost(im) < both - 100)
            shutil.rmtree(drawings)
            vanished = viewer.screenshot_when(lambda im: buttons_top(im) > buttons_top(start), settled=True)
            os.mkdir(drawings)
            replace(path, site_text())
            back = viewer.screenshot_when(lambda im: rightmost(im) >= both - 4)
            code, out, err = viewer.stop()
        self.assertEqual((code, out), (0, ""))
        self.assertEqual(rightmost(fifo), both)
        self.assertEqual(rightmost(folder), both)
        self.assertLess(rightmost(alone), both - 100)
        self.assertEqual(rightmost(vanished), rightmost(alone))
        self.assertAlmostEqual(rightmost(back), both, delta=4)
        # each said once, on standard error and by a line more in the files section
        self.assertEqual(err, f"arcview: {path}: not a regular file\narcview: {path}: Is a directory\n")
        for name, picture in (("fifo", fifo), ("folder", folder), ("vanished", vanished)):
            self.assertGreater(buttons_top(picture), buttons_top(start), name)
        self.assertEqual(buttons_top(back), buttons_top(start))

    def test_a_file_or_folder_the_viewer_may_not_read(self):
        workdir = shared_workdir()
        drawings = os.path.join(workdir, "drawings")
        os.mkdir(drawings, 0o755)
        path = os.path.join(drawings, "site.json")
        replace(path, site_text(), 0o000)
        try:
            self.assertEqual(run([path], workdir=workdir, user=USER, timeout=20),
                             (1, "", f"arcview: {path}: Permission denied\n"))
            os.chmod(path, 0o644)
            with Viewer(workdir=workdir, args=[path], user=USER, title="arcview - site.json") as viewer:
                start = open_files_section(viewer)
                both = rightmost(start)
                # a new version it may not read: the last good arcs stay
                replace(path, CIRCLE_ONLY, 0o000)
                unreadable = viewer.screenshot_when(lambda im: buttons_top(im) > buttons_top(start),
                                                    settled=True)
                # then the folder may not be searched: the file is not gone, only refused
                os.chmod(path, 0o644)
                os.chmod(drawings, 0o000)
                viewer.settle_after_change()
                locked = viewer.screenshot()
                os.chmod(drawings, 0o755)
                alone = viewer.screenshot_when(lambda im: rightmost(im) < both - 100)
                code, out, err = viewer.stop()
        finally:
            os.chmod(drawings, 0o755)
        self.assertEqual((code, out), (0, ""))
        self.assertEqual(rightmost(unreadable), both)
        self.assertEqual(rightmost(locked), both)
        self.assertLess(rightmost(alone), both - 100)
        self.assertEqual(err, f"arcview: {path}: Permission denied\n")
        self.assertGreater(buttons_top(unreadable), buttons_top(start))
        # the reason stays said, where a gone file would say it is gone instead
        self.assertEqual(buttons_top(locked), buttons_top(unreadable))


if __name__ == "__main__":
    unittest.main()
