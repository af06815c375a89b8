"""Keys, buttons and the wheel taken as events, over a scene of 100,000 arcs whose frames on the
software driver outlast a short press: F pressed for a few milliseconds while a frame is drawn
frames the scene, every time, and wheel steps that come within one frame each count. A wheel
step, Tab and F each change the picture once, in the first frame after them, drawn at rest; a
drag draws coarser while it moves and at rest once it ends, and a click never draws coarser. A
frame in which only the panel changes puts back the scene it kept, and draws no arc again."""

import atexit
import os
import shutil
import sys
import tempfile
import time
import unittest

from harness import PANEL_BOX, Viewer, differing_pixels, xdotool

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPOSITORY, "bench"))
from scale_scenes import write_scene  # noqa: E402  the scale benchmark's seeded scenes

ARCS = 100_000
TITLE = "arcview - arcs.json"
SCENE = (PANEL_BOX[2] + 4, 0, 1280, 720)
IN_SCENE = (830, 400)
# how long a short press holds the key down: far less than a frame of this scene
PRESS_SECONDS = 0.005
# a picture that shows another view of this scene differs in far more pixels than this
ANOTHER_VIEW = 30_000

_scene_file = None


def scene_file():
    """The scene's file, written once for every test of this file."""
    global _scene_file
    if _scene_file is None:
        folder = tempfile.mkdtemp(prefix="arcview-e2e-arcs-")
        atexit.register(shutil.rmtree, folder, True)
        _scene_file = os.path.join(folder, "arcs.json")
        write_scene(_scene_file, ARCS)
    return _scene_file


def heavy_viewer():
    return Viewer(args=[scene_file()], title=TITLE)


def start_frames(viewer, nudge):
    """Moves the pointer by a pixel in the scene and waits until the first frame after the move is
    on screen: the viewer is then drawing the frames that follow an event (FramePacing's three at
    least). Returns how long that frame took to come, in seconds."""
    x, y = IN_SCENE
    viewer.move(x, y)
    viewer.settle()
    began = time.time()
    viewer.move(x + nudge, y)  # waits for that frame
    return time.time() - began


def said_after(viewer, act):
    """What the viewer said from act on until it waited again: the frames presented, those whose
    scene differed from the frame's before, and those that drew the arcs at a drag's detail."""
    viewer.settle()
    mark = len(viewer.notices())
    act()
    viewer.settle()
    said = viewer.notices()[mark:]
    return tuple([n for word, n in said if word == kind] for kind in ("frame", "scene", "coarse", "kept"))


class ShortPresses(unittest.TestCase):
    def test_f_pressed_for_milliseconds_during_a_slow_frame_frames_the_scene(self):
        with heavy_viewer() as viewer:
            for round in range(3):
                with self.subTest(round=round):
                    viewer.wheel(IN_SCENE, 2)  # nearer: the view no longer holds the whole scene
                    zoomed = viewer.screenshot()
                    seconds = start_frames(viewer, 1 + round % 2)
                    print(f"a frame of {ARCS} arcs came in {seconds:.3f} s", file=sys.stderr)
                    # down and up both come while that frame is drawn
                    xdotool("keydown", "f", "sleep", PRESS_SECONDS, "keyup", "f")
                    viewer.settle()
                    framed = viewer.screenshot()
                    self.assertGreater(differing_pixels(zoomed, framed, SCENE), ANOTHER_VIEW,
                                       "the short press of F was lost")
                    # it framed the scene as F held for frames does
                    viewer.key("f")
                    self.assertEqual(differing_pixels(framed, viewer.screenshot(), SCENE), 0)
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)

    def test_wheel_steps_within_one_frame_each_count(self):
        steps = 3
        pictures = []
        for together in (True, False):
            with heavy_viewer() as viewer:
                start_frames(viewer, 1)
                if together:
                    # a few milliseconds apart, within the frame being drawn
                    xdotool("click", "--repeat", steps, "--delay", 1, 4)
                else:
                    for _ in range(steps):
                        xdotool("click", 4)
                        viewer.settle()
                viewer.settle()
                pictures.append(viewer.screenshot())
                code, _, _ = viewer.stop()
            self.assertEqual(code, 0)
        together, apart = pictures
        self.assertEqual(differing_pixels(together, apart, SCENE), 0,
                         "steps within one frame zoomed otherwise than the same steps apart")


class OneFrame(unittest.TestCase):
    def test_a_wheel_step_tab_and_f_change_the_picture_once_in_their_first_frame(self):
        acts = [
            ("tab", lambda: xdotool("key", "Tab")),
            ("frameTheArc", lambda: xdotool("key", "f")),
            ("wheelUp", lambda: xdotool("click", 4)),
            ("wheelDown", lambda: xdotool("click", 5)),
        ]
        with heavy_viewer() as viewer:
            viewer.click(IN_SCENE)  # the scene has the keyboard, not the panel
            viewer.move(*IN_SCENE)
            for name, act in acts:
                with self.subTest(act=name):
                    before = viewer.screenshot()
                    frames, scenes, coarse, _ = said_after(viewer, act)
                    self.assertTrue(frames, "nothing was drawn")
                    # the first frame shows the final picture; the ones after draw it again
                    self.assertEqual(scenes, frames[:1], f"frames {frames}")
                    self.assertEqual(coarse, [])
                    if name != "tab":  # the arc selected may be small or hidden
                        self.assertGreater(differing_pixels(before, viewer.screenshot(), SCENE), ANOTHER_VIEW)
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)

    def test_a_drag_is_coarser_while_it_moves_and_a_click_never(self):
        with heavy_viewer() as viewer:
            frames, scenes, coarse, _ = said_after(viewer, lambda: viewer.drag(1, (700, 400), (900, 450)))
            self.assertTrue(coarse, "the drag drew no frame at its coarser detail")
            self.assertNotIn(scenes[-1], coarse, "the drag's last picture was not drawn at rest")
            self.assertGreater(scenes[-1], max(coarse))
            # a click holds the button but moves nothing
            frames, scenes, coarse, _ = said_after(viewer, lambda: viewer.click(IN_SCENE))
            self.assertEqual(coarse, [], f"frames {frames}")
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)


class PanelOnly(unittest.TestCase):
    def test_frames_where_only_the_panel_changes_put_back_the_kept_scene(self):
        with heavy_viewer() as viewer:
            left, top, right, bottom = PANEL_BOX
            viewer.move(left + 40, top + 30)  # over the panel, no arc is under the pointer
            viewer.settle()
            before = viewer.screenshot()
            # its rows light up under the pointer, the scene stays as it was
            frames, scenes, coarse, kept = said_after(viewer, lambda: (
                viewer.move(left + 40, top + 60), viewer.move(left + 60, top + 120), viewer.move(left + 40, top + 200)))
            self.assertTrue(frames, "nothing was drawn")
            self.assertEqual(scenes, [])
            self.assertEqual(kept, frames, "a frame drew the scene again")
            self.assertEqual(differing_pixels(before, viewer.screenshot(), SCENE), 0)
            # back in the scene a wheel step draws it anew, and the frames after it keep it
            viewer.move(*IN_SCENE)
            frames, scenes, coarse, kept = said_after(viewer, lambda: xdotool("click", 4))
            self.assertEqual(len(scenes), 1)
            self.assertNotIn(scenes[0], kept)
            code, _, _ = viewer.stop()
        self.assertEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
