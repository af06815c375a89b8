"""Saying how to use the viewer: every slider and number field tells, on hover, that a value can
be typed; a double-click on a slider types one as Ctrl+click does; F1 or "?" shows the overlay of
keys, which Escape closes before it closes the window."""

import time
import unittest

from harness import (OPEN_PANEL, PANEL, PANEL_BOX, PANEL_TEXT, ROWS_ABOVE_MARKS, Viewer, circle_extent_on_row,
                     differing_pixels, is_blue, is_dark, is_green, is_text, near, xdotool)

SCENE = (PANEL_BOX[2] + 4, 0, 1280, 720)
RADIUS_PX = 261  # the start-up circle of radius 3
# what the tooltip covers beside the pointer, from its hot spot: inside the tip's box wherever
# it stands, as the tip follows the pointer
TIP = (30, 4, 200, 28)
# the overlay in the middle of the window, inside the box of its rows
OVERLAY = (470, 240, 810, 500)


def tip_box(at):
    return (at[0] + TIP[0], at[1] + TIP[1], at[0] + TIP[2], at[1] + TIP[3])


def crop(image, box):
    x0, y0, x1, y1 = box
    return [image.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def mismatched(a, b, tolerance=12):
    """The fraction of two crops' pixels farther apart than tolerance in any channel; the tip's
    background lets a little of what is under it through."""
    return sum(not near(p, q, tolerance) for p, q in zip(a, b)) / len(a)


def circle_right(image):
    """How far right of the centre the circle reaches, on a row clear of its end marks."""
    return circle_extent_on_row(image, 360 - ROWS_ABOVE_MARKS, 640)[1]


def field_of(at):
    """The box of the slider whose middle is at."""
    return (at[0] - 100, at[1] - 10, at[0] + 100, at[1] + 10)


def typing_into(viewer, at):
    """Whether the slider at at shows a text field: its grab, the only blue there, is gone."""
    return viewer.screenshot_when(lambda image: image.count(field_of(at), is_blue) == 0,
                                  timeout=2).count(field_of(at), is_blue) == 0


def double_click(viewer, at):
    """Two presses within the library's 0.3 s, each held until a frame has read it."""
    viewer.move(*at)
    viewer.settle()
    for _ in range(2):
        viewer.hold(("mousedown", 1), ("mouseup", 1))
        viewer.wait_for_notice("frame", 10, viewer.frames())


def type_into_slider(test, viewer, at, start):
    """start(viewer) makes the slider at at a text field, from the start-up settings."""
    start(viewer)
    viewer.settle()
    test.assertTrue(typing_into(viewer, at), "the slider became no text field")


class Tooltips(unittest.TestCase):
    def test_every_slider_and_number_field_says_how_to_type_a_value(self):
        with Viewer() as viewer:
            viewer.move(1100, 650)
            viewer.settle()
            untouched = viewer.screenshot()
            viewer.move(*PANEL["radius"])
            reference = viewer.screenshot_when(
                lambda image: image.count(tip_box(PANEL["radius"]), is_dark) > 0.7 * 170 * 24)
            tip = crop(reference, tip_box(PANEL["radius"]))
            self.assertGreater(reference.count(tip_box(PANEL["radius"]), is_text), 200, "no text in the tip")
            self.assertEqual(differing_pixels(untouched, reference, (0, 0, 1280, 140)), 0,
                             "the tip is beside the pointer, nowhere else")

            def tip_at(at):
                viewer.move(*at)
                viewer.settle()
                return mismatched(crop(viewer.screenshot(), tip_box(at)), tip)

            for name in ["distance", "startAngle", "sweepAngle", "backgroundRed"]:
                with self.subTest(name):
                    self.assertLess(tip_at(PANEL[name]), 0.05)
            with self.subTest("a button has none"):
                self.assertGreater(tip_at(PANEL["distanceReset"]), 0.3)

            viewer.move(1100, 650)
            viewer.open_sections()
            for name in ["center", "tilt", "azimuth"]:
                with self.subTest(name):
                    self.assertLess(tip_at(OPEN_PANEL[name]), 0.05)

            # once used, the slider is left to the editing: a click then leaves the scene clear
            viewer.click(OPEN_PANEL["tilt"])
            viewer.settle()
            self.assertGreater(mismatched(crop(viewer.screenshot(), tip_box(OPEN_PANEL["tilt"])), tip), 0.3)
            viewer.move(1100, 650)
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))

    def test_a_double_click_types_into_a_slider_from_its_value_before(self):
        at = (120, PANEL["radius"][1])  # a plain click here sets a radius of about 2
        with Viewer() as viewer:
            viewer.click(at)
            self.assertLess(circle_right(viewer.screenshot()), RADIUS_PX - 50, "the click set no radius")
            viewer.click(PANEL["radiusReset"])

            type_into_slider(self, viewer, at, lambda v: double_click(v, at))
            viewer.key("Escape")  # leaves the field with the value it opened with
            viewer.settle()
            self.assertTrue(viewer.alive(), "Escape in the field closed the window")
            self.assertAlmostEqual(circle_right(viewer.screenshot()), RADIUS_PX, delta=2)

            type_into_slider(self, viewer, at, lambda v: double_click(v, at))
            xdotool("type", "--delay", "20", "4")
            double_click(viewer, at)  # in the field: selects the word, keeps what was typed
            viewer.key("Return")
            viewer.move(1100, 650)
            viewer.settle()
            self.assertAlmostEqual(circle_right(viewer.screenshot()), RADIUS_PX * 4 / 3, delta=2)
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))


class HelpOverlay(unittest.TestCase):
    def overlay_shown(self, image):
        return image.count(OVERLAY, is_dark) > 0.5 * (OVERLAY[2] - OVERLAY[0]) * (OVERLAY[3] - OVERLAY[1])

    def test_f1_and_question_mark_show_it_and_escape_closes_it_not_the_window(self):
        with Viewer() as viewer:
            viewer.move(1100, 650)
            viewer.settle()
            before = viewer.screenshot()
            self.assertFalse(self.overlay_shown(before))
            for key in ["F1", "question"]:
                with self.subTest(key):
                    viewer.key(key)
                    shown = viewer.screenshot_when(self.overlay_shown, timeout=5)
                    self.assertTrue(self.overlay_shown(shown), f"{key} showed no overlay")
                    self.assertGreater(shown.count(OVERLAY, is_text), 2000, "the overlay holds no rows")
                    viewer.key(key)
                    hidden = viewer.screenshot_when(lambda image: not self.overlay_shown(image), timeout=5)
                    self.assertEqual(differing_pixels(hidden, before, SCENE), 0, f"{key} did not hide it")

            viewer.key("F1")
            viewer.screenshot_when(self.overlay_shown, timeout=5)
            viewer.key("Escape")
            hidden = viewer.screenshot_when(lambda image: not self.overlay_shown(image), timeout=5)
            self.assertTrue(viewer.alive(), "Escape closed the window under the overlay")
            self.assertEqual(differing_pixels(hidden, before, SCENE), 0)
            code, _, err = viewer.stop()  # a second Escape closes the window
        self.assertEqual((code, err), (0, ""))


if __name__ == "__main__":
    unittest.main()
