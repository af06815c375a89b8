"""Arcs live from a running program: the shipped clients (Python, C++) against the real viewer
listening on a socket, several at once, bad and cut lines, a flood, stale and live socket
files, the viewer closing under its clients; and standard input read as it grows."""

import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

from harness import BINARY, PANEL_BOX, Viewer, WindowManager, make_workdir, wait_until

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPOSITORY, "clients", "python"))
import arcview_client  # noqa: E402

SCENE = (PANEL_BOX[2] + 4, 0, 1280, 720)
RED = "#ff0000"


def is_red(c):
    return c[0] > 180 and c[1] < 90 and c[2] < 90


def reds(image):
    return image.count(SCENE, is_red)


def socket_path():
    folder = tempfile.mkdtemp(prefix="arcview-live-")
    return os.path.join(folder, "arcview.sock")


def listening(path, args=()):
    return Viewer(args=["--listen", path, *args], title="Dear ImGui GLFW+OpenGL3 example")


def wait_for_socket(path):
    wait_until(lambda: os.path.exists(path), "the viewer made no socket")


class Live(unittest.TestCase):
    def test_a_client_draws_syncs_and_sees_its_arcs(self):
        path = socket_path()
        with listening(path) as viewer:
            wait_for_socket(path)
            self.assertEqual(os.stat(path).st_mode & 0o777, 0o600)
            start = viewer.screenshot()
            client = arcview_client.Client(path)
            client.hello("offset-test")
            for i in range(5):
                client.arc([i * 4.0, 0, 0], [0, 0, 1], [1, 0, 0], 1.5, 270, name=f"arc {i}", color=RED)
            client.segment([0, -3, 0], [16, -3, 0])
            self.assertTrue(client.sync(timeout=20), "no synced line came back")
            # synced: the arcs are on screen, no waiting for them
            shown = viewer.screenshot()
            client.clear()
            self.assertTrue(client.sync(timeout=20))
            cleared = viewer.screenshot()
            client.close()
            code, out, err = viewer.stop()
        self.assertEqual((code, out, err), (0, "", ""))
        self.assertEqual(reds(start), 0)
        self.assertGreater(reds(shown), 200, "the client's red arcs are not on screen at its sync")
        self.assertEqual(reds(cleared), 0, "a clear left arcs behind")
        self.assertFalse(os.path.exists(path), "the socket file outlived the viewer")

    def test_bad_cut_and_flooded_lines_leave_the_other_clients_whole(self):
        path = socket_path()
        with listening(path) as viewer:
            wait_for_socket(path)
            first = arcview_client.Client(path)
            first.hello("bad-lines")
            raw = socket.socket(socket.AF_UNIX)
            raw.connect(path)
            raw.sendall(b'{"hello": "flood"}\n' + b'{"radius": 1, "center": [0, 0, 0]}\n' * 20000 +
                        b'not json\n' + b'{"step": "x"}\n' + b"x" * (1 << 20) + b"y\n" +
                        b'{"center": [1, 2, 3], "radius": ')
            raw.close()  # the last line is cut off
            # beside the flood's circles, which the view has framed
            first.arc([0, 0, 0], [0, 0, 1], [1, 0, 0], 1.25, 180, color=RED)
            self.assertTrue(first.sync(timeout=30))
            shown = viewer.screenshot()
            wait_until(lambda: "cut off" in viewer.read(viewer.err), "the cut line went unsaid")
            code, _, err = viewer.stop()
        self.assertEqual(code, 0)
        self.assertGreater(reds(shown), 100)
        lines = err.splitlines()
        # each where it stands on that client's lines, the column where there is one
        self.assertTrue(any(line.startswith("arcview: flood:20002:2: syntax error") for line in lines), err)
        self.assertTrue(any(line.startswith('arcview: flood:20003: "step" must be a whole number') for line in lines), err)
        self.assertTrue(any("flood:20004: a line longer than the 1 MiB" in line for line in lines), err)
        self.assertTrue(any("flood:20005: cut off by the end of input" in line for line in lines), err)
        self.assertEqual(len(lines), 4, "each said once")

    def test_arcs_past_the_limit_are_refused_with_one_line_and_one_answer(self):
        path = socket_path()
        with listening(path, ["--max-arcs", "3"]) as viewer:
            wait_for_socket(path)
            client = socket.socket(socket.AF_UNIX)
            client.connect(path)
            client.sendall(b'{"hello": "many"}\n' + b'{"center": [0, 0, 0], "radius": 2}\n' * 5 +
                           b'{"sync": 1}\n')
            answers = b""
            while b'"synced"' not in answers:
                answers += client.recv(4096)
            client.close()
            code, _, err = viewer.stop()
        self.assertEqual(code, 0)
        lines = answers.decode().splitlines()
        self.assertEqual(len(lines), 2, lines)
        self.assertEqual(json.loads(lines[0]), {"error": "more than the 3 arcs --max-arcs allows; left out"})
        self.assertEqual(json.loads(lines[1]), {"synced": 1})
        self.assertEqual(err, "arcview: many:5: more than the 3 arcs --max-arcs allows; left out\n")

    def test_a_stale_socket_is_replaced_and_a_live_one_left(self):
        path = socket_path()
        stale = socket.socket(socket.AF_UNIX)
        stale.bind(path)
        stale.close()  # the file stays, with no one behind it
        with listening(path) as viewer:
            wait_until(lambda: subprocess.run([BINARY, "--listen", path], capture_output=True,
                                              text=True, timeout=30).returncode == 1,
                       "a second viewer took the live socket")
            second = subprocess.run([BINARY, "--listen", path], capture_output=True, text=True, timeout=30)
            self.assertEqual(second.stderr, f"arcview: another viewer is listening on {path}\n")
            self.assertTrue(os.path.exists(path))
            client = arcview_client.Client(path)
            client.arc([0, 0, 0], [0, 0, 1], [1, 0, 0], 2, 90)
            self.assertTrue(client.sync(timeout=20))
            viewer.process.send_signal(signal.SIGTERM)
            viewer.process.wait(timeout=20)
            # a closed viewer: the client hears it, it does not hang
            started = time.monotonic()
            self.assertFalse(client.sync(timeout=20))
            self.assertLess(time.monotonic() - started, 10)
        self.assertFalse(os.path.exists(path), "SIGTERM left the socket file")

    def test_the_cpp_example_steps_through_its_circles(self):
        path = socket_path()
        folder = tempfile.mkdtemp(prefix="arcview-live-cpp-")
        program = os.path.join(folder, "example")
        subprocess.run(["g++", "-std=c++17", "-I", os.path.join(REPOSITORY, "clients", "cpp"),
                        os.path.join(REPOSITORY, "clients", "cpp", "example.cpp"), "-o", program],
                       check=True, timeout=120)
        with listening(path) as viewer:
            wait_for_socket(path)
            start = viewer.screenshot()
            done = subprocess.run([program], env=dict(os.environ, ARCVIEW_SOCKET=path),
                                  capture_output=True, text=True, timeout=120)
            after = viewer.screenshot()
            code, _, err = viewer.stop()
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        self.assertEqual((code, err), (0, ""))
        self.assertNotEqual(after.data, start.data)

    def test_an_iconified_viewer_takes_what_comes_and_shows_it_when_restored(self):
        path = socket_path()
        with WindowManager(), listening(path) as viewer:
            wait_for_socket(path)
            viewer.minimise()
            client = arcview_client.Client(path)
            for i in range(2000):
                client.arc([i * 0.001, 0, 0], [0, 0, 1], [1, 0, 0], 3, 300, color=RED)
            self.assertTrue(client.sync(timeout=20), "a client waited on the iconified window")
            viewer.restore()
            shown = viewer.screenshot_when(lambda image: reds(image) > 100, settled=True)
            client.close()
            code, _, err = viewer.stop()
        self.assertEqual((code, err), (0, ""))
        self.assertGreater(reds(shown), 100)

    def test_gdb_sends_the_arcs_of_a_stopped_program(self):
        path = socket_path()
        folder = tempfile.mkdtemp(prefix="arcview-live-gdb-")
        program = os.path.join(folder, "arcs")
        subprocess.run(["g++", "-std=c++17", "-g", "-O0", os.path.join(REPOSITORY, "tests", "clients", "gdb_arcs.cpp"),
                        "-o", program], check=True, timeout=120)
        with listening(path) as viewer:
            wait_for_socket(path)
            start = viewer.screenshot()
            done = subprocess.run(
                ["gdb", "-batch", "-nx", "-ex", "source " + os.path.join(REPOSITORY, "clients", "gdb", "arcview.py"),
                 "-ex", "break stop", "-ex", "run", "-ex", "up", "-ex", "arcview-send many", program],
                env=dict(os.environ, ARCVIEW_SOCKET=path), capture_output=True, text=True, timeout=120)
            if "ptrace" in done.stderr and "not permitted" in done.stderr:
                self.skipTest("gdb may not trace here")
            # the program is stopped at its breakpoint; the viewer, a process of its own, is not
            after = viewer.screenshot()
            code, _, err = viewer.stop()
        self.assertIn("arcview shows 2 arcs\n", done.stdout, done.stderr)
        self.assertEqual((code, err), (0, ""))
        self.assertNotEqual(after.data, start.data)

    def test_standard_input_shows_arcs_as_they_come(self):
        read_end, write_end = os.pipe()
        viewer = Viewer(workdir=make_workdir(), args=["-"], stdin=read_end, title="arcview - standard input")
        writer = os.fdopen(write_end, "wb", buffering=0)
        viewer.start()
        os.close(read_end)
        try:
            writer.write(b'{"center": [0, 0, 0], "radius": 3, "color": "#ff0000"}\n')
            first = viewer.screenshot_when(lambda image: reds(image) > 100, timeout=30)
            writer.write(b'{"center": [0, 0, 0], "radius": ')
            writer.close()  # the end of input keeps the scene; the cut line is said
            wait_until(lambda: "cut off" in viewer.read(viewer.err), "the cut line went unsaid")
            kept = viewer.screenshot()
            code, _, err = viewer.stop()
        finally:
            viewer.__exit__(None, None, None)
        self.assertGreater(reds(first), 100)
        self.assertGreater(reds(kept), 100)
        self.assertEqual(code, 0)
        self.assertEqual(err, "arcview: standard input:2: cut off by the end of input; dropped\n")


if __name__ == "__main__":
    unittest.main()
