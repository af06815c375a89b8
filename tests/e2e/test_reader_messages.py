"""What a reader says of a file shows in the panel in Chinese, drawn in the panel's own glyphs:
a drawing's line of what it left out looks, pixel for pixel, as the same Chinese text does
where the panel draws it at the head of a file of that name."""

import os
import shutil
import unittest

from harness import Viewer, is_text, make_workdir
from test_names import text_rows

FILES_HEADER = (60, 314)  # the "文件" section's header, under the two closed sections
FILE_ROWS = (10, 330, 400, 420)  # the section's first lines: the file's, then what it says
# what the panel says of two ellipses left out, as the reference file's name
LEFT_OUT = "略去 2（椭圆，不是圆弧）"


def ellipses_dxf():
    """An arc and two ellipses, as group code and value lines."""
    groups = [(0, "SECTION"), (2, "ENTITIES"), (0, "ARC"), (8, "0"), (10, 0), (20, 0), (30, 0),
              (40, 5), (50, 0), (51, 90)]
    for i in (1, 2):
        groups += [(0, "ELLIPSE"), (8, "0"), (10, 20 * i), (20, 0), (30, 0), (11, 6), (21, 0), (31, 0),
                   (40, 0.5), (41, 0), (42, 6.283185307179586)]
    groups += [(0, "ENDSEC"), (0, "EOF")]
    return "".join(f"{code}\n{value}\n" for code, value in groups)


def files_section(workdir, name):
    with Viewer(workdir=workdir, args=["--view", "3d", name], title="arcview - " + name) as viewer:
        viewer.click(FILES_HEADER)
        image = viewer.screenshot()
        code, _, err = viewer.stop()
    return image, code, err


def ink(image, box):
    """The smallest box holding every text pixel of box."""
    x0, y0, x1, y1 = box
    xs = [x for x in range(x0, x1) if image.count((x, y0, x + 1, y1), is_text)]
    return xs[0], y0, xs[-1] + 1, y1


class ReaderMessages(unittest.TestCase):
    def setUp(self):
        self.workdir = make_workdir()

    def tearDown(self):
        shutil.rmtree(self.workdir, ignore_errors=True)

    def test_a_left_out_line_shows_in_chinese_in_the_panel_glyphs(self):
        with open(os.path.join(self.workdir, "ellipses.dxf"), "w") as f:
            f.write(ellipses_dxf())
        reference_name = LEFT_OUT + ".json"
        with open(os.path.join(self.workdir, reference_name), "w") as f:
            f.write('{"arcs": [{"center": [0, 0, 0], "radius": 3, "start": 0, "sweep": 90}]}')

        drawing, code, err = files_section(self.workdir, "ellipses.dxf")
        self.assertEqual((code, err), (0, "arcview: ellipses.dxf: left out 2 (ellipses, not circular arcs)\n"))
        rows = text_rows(drawing, FILE_ROWS)
        self.assertGreaterEqual(len(rows), 2, "no line under the file's")
        x0, y0, x1, y1 = ink(drawing, (FILE_ROWS[0], rows[1][0], FILE_ROWS[2], rows[1][1]))

        reference, code, err = files_section(self.workdir, reference_name)
        self.assertEqual((code, err), (0, ""))
        # the reference's file line begins with the same text, at the same place in its row
        top = text_rows(reference, (x0, FILE_ROWS[1], x1, FILE_ROWS[3]))[0][0]
        differing = sum(drawing.pixel(x, y) != reference.pixel(x, y - y0 + top)
                        for y in range(y0, y1) for x in range(x0, x1))
        self.assertEqual(differing, 0, "the left-out line is not the Chinese text in the panel's glyphs")


if __name__ == "__main__":
    unittest.main()
