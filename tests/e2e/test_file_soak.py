"""A soak of the file watch: for a minute or more a writer rewrites, truncates, renames over,
deletes and recreates the viewer's one file many times a second, with good versions of either
format and broken ones. The viewer must live through it, say only what the broken versions
make it say, show one whole good version in every picture, hold its memory steady, and show
the writer's last good version at the end."""

import os
import random
import re
import threading
import time
import unittest

from harness import Viewer, make_workdir, resident_kib, run

SECONDS = float(os.environ.get("ARCVIEW_SOAK_SECONDS", "75"))
# sanitizer builds keep freed memory in quarantine, so their resident size is not a leak signal
CHECK_MEMORY = os.environ.get("ARCVIEW_SANITIZED") != "1"
REPORT = os.environ.get("ARCVIEW_SOAK_REPORT")
SHOTS = os.environ.get("ARCVIEW_SHOTS")
# the first-use panel, whose text follows the file's problems and the frame rate, lies within
PANEL_CORNER = (380, 370)


def json_version(circles):
    arcs = ",\n".join(f'  {{"center": [{x}, 0, 0], "radius": {r}}}' for x, r in circles)
    return f'{{"arcs": [\n{arcs}\n]}}\n'.encode()


def dxf_version(circles):
    groups = ["0", "SECTION", "2", "ENTITIES"]
    for x, r in circles:
        groups += ["0", "CIRCLE", "8", "soak", "10", str(x), "20", "0", "30", "0", "40", str(r)]
    return ("\n".join(groups + ["0", "ENDSEC", "0", "EOF"]) + "\n").encode()


# The file has no extension, so the viewer tells the formats apart by their first bytes. The
# first version spans the others, so the view it frames holds every one of them.
GOOD = [
    json_version([(0, 40), (300, 40)]),
    json_version([(150, 30)]),
    dxf_version([(0, 20), (150, 40), (300, 10)]),
    dxf_version([(75, 25), (225, 25)]),
]
# What a truncation leaves of each good version: cut inside its last arc or entity.
CUT = [version[:version.rindex(b"radius") if i < 2 else version.rindex(b"CIRCLE") + 3]
       for i, version in enumerate(GOOD)]
BROKEN = CUT + [
    b"",
    b"arcs of the left wing\n0\nSECTION\n",
    b'{"arcs": [\x00\xff\xfe garbage',
]


def scene_bytes(image):
    """The picture without the panel's box, as bytes to compare exactly."""
    px, py = PANEL_CORNER
    row = image.width * 3
    parts = [image.data[y * row + px * 3:(y + 1) * row] for y in range(py)]
    parts.append(image.data[py * row:image.height * row])
    return b"".join(parts)


class Writer(threading.Thread):
    """Writes versions of the file in every way a program may, many times a second, with now
    and then a pause long enough for the viewer to take one up. It remembers the last good
    version it wrote."""

    def __init__(self, path, seed):
        super().__init__(daemon=True)
        self.path = path
        self.rng = random.Random(seed)
        self.done = threading.Event()
        self.actions = 0
        self.current = 0  # the good version the file holds, or last held
        self.standing = 0  # the good version the file holds, None while it holds a broken one

    def run(self):
        while not self.done.is_set():
            self.act()
            self.actions += 1
            pause = self.rng.uniform(0.3, 0.7) if self.rng.random() < 0.15 else self.rng.uniform(0.0, 0.05)
            time.sleep(pause)

    def act(self):
        rng = self.rng
        k = rng.randrange(len(GOOD))
        good = rng.random() < 0.6
        text = GOOD[k] if good else rng.choice(BROKEN)
        way = rng.randrange(4)
        if way == 1 and self.standing is not None and rng.random() < 0.5:
            # a truncation of the good version standing, to what CUT keeps of it
            os.truncate(self.path, len(CUT[self.standing]))
            self.standing = None
            return
        if way == 1 and os.path.exists(self.path):
            os.truncate(self.path, 0)
            with open(self.path, "r+b") as f:
                f.write(text)
        elif way == 2:
            self.replace(text)
        else:
            if way == 3 and os.path.exists(self.path):
                os.remove(self.path)
                time.sleep(rng.uniform(0.0, 0.3))
            self.in_place(text)
        self.standing = k if good else None
        if good:
            self.current = k

    def in_place(self, text):
        with open(self.path, "wb") as f:
            f.write(text)

    def replace(self, text):
        with open(self.path + ".new", "wb") as f:
            f.write(text)
        os.replace(self.path + ".new", self.path)


class FileSoak(unittest.TestCase):
    def test_a_file_rewritten_every_way_for_minutes(self):
        workdir = make_workdir()
        path = os.path.join(workdir, "arcs")
        # what the viewer says of each broken version, as it says it when it starts on one
        expected = {f"arcview: {path}: No such file or directory"}
        for text in BROKEN:
            with open(path, "wb") as f:
                f.write(text)
            code, out, err = run([path, "--json"], workdir=workdir, env={"DISPLAY": None})
            self.assertEqual((code, out), (1, ""), text)
            self.assertRegex(err, rf"\Aarcview: {re.escape(path)}:\d+(:\d+)?: \S.*\n\Z")
            expected.add(err.rstrip("\n"))
        with open(path, "wb") as f:
            f.write(GOOD[0])
        writer = Writer(path, 20261231)
        with Viewer(workdir=workdir, args=[path], title="arcview - arcs") as viewer:
            references = self.draw_each_version(viewer, path)
            writer.start()
            time.sleep(3)
            early_kib = resident_kib(viewer.process.pid)
            deadline = time.time() + SECONDS
            shown = {}
            while time.time() < deadline and viewer.alive():
                image = viewer.screenshot()
                picture = scene_bytes(image)
                matches = [k for k, reference in enumerate(references) if picture == reference]
                if not matches:
                    self.save(image, "file-soak-mixed.png")
                self.assertTrue(matches, "a picture that is no good version; saved as file-soak-mixed.png")
                shown[matches[0]] = shown.get(matches[0], 0) + 1
                time.sleep(0.3)
            self.assertTrue(viewer.alive())
            writer.done.set()
            writer.join(timeout=10)
            late_kib = resident_kib(viewer.process.pid)
            # the last good version, renamed over whatever the writer left
            last = (writer.current + 1) % len(GOOD)
            writer.replace(GOOD[last])
            end = viewer.screenshot_when(lambda im: scene_bytes(im) == references[last], timeout=15)
            code, _, err = viewer.stop()
        figures = (f"file soak: {writer.actions} writes in {SECONDS:.0f} s; pictures of each good version "
                   f"{[shown.get(k, 0) for k in range(len(GOOD))]}; resident memory "
                   f"{early_kib / 1024:.1f} MiB after the first seconds, {late_kib / 1024:.1f} MiB at the end")
        print(figures)
        if REPORT:
            with open(os.path.join(os.path.dirname(REPORT), "file-soak-report.txt"), "w") as f:
                f.write(figures + "\n")
        self.assertEqual(code, 0)
        self.assertEqual(scene_bytes(end), references[last])
        # the viewer took up new versions while they changed under it
        self.assertGreater(len(shown), 1, figures)
        unexpected = [line for line in err.splitlines() if line not in expected]
        self.assertEqual(unexpected, [], f"said besides the broken versions' lines; expected {sorted(expected)}")
        if CHECK_MEMORY:
            self.assertLess(late_kib - early_kib, 4 * 1024, figures)

    def draw_each_version(self, viewer, path):
        """The picture of each good version, each renamed over the file in turn."""
        references = [scene_bytes(viewer.screenshot())]
        for k in range(1, len(GOOD)):
            with open(path + ".new", "wb") as f:
                f.write(GOOD[k])
            os.replace(path + ".new", path)
            viewer.screenshot_when(lambda im: scene_bytes(im) not in references)
            viewer.settle()
            image = viewer.screenshot()
            self.save(image, f"file-soak-version-{k}.png")
            references.append(scene_bytes(image))
        self.assertEqual(len(set(references)), len(GOOD), "two versions give the same picture")
        return references

    @staticmethod
    def save(image, name):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            image.save(os.path.join(SHOTS, name))


if __name__ == "__main__":
    unittest.main()
