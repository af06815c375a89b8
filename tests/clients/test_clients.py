"""The clients of clients/ (C++ header and its example, Python module, gdb script) against a
fake viewer: a Unix socket server that records the lines it gets and answers syncs, so no
display is needed. Run by ctest; ARCVIEW_SOURCE_DIR names the tree (else this file's)."""

import json
import math
import os
import re
import select
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SOURCE = os.environ.get("ARCVIEW_SOURCE_DIR") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
HERE = os.path.join(SOURCE, "tests", "clients")
CLIENTS = os.path.join(SOURCE, "clients")
CXX = os.environ.get("CXX", "g++")
# a guard against a hang, which fails the test; nothing is timed against it
RUN_LIMIT = 120

sys.path.insert(0, os.path.join(CLIENTS, "python"))
import arcview_client  # noqa: E402


class FakeViewer:
    """Listens at path, records every line of every connection, answers {"sync": ID} with
    {"synced": ID}. With close_after, it stops listening and drops the connection once it has
    read that many lines: a viewer that quits mid-stream."""

    def __init__(self, path, answer_syncs=True, close_after=None):
        self.path = path
        self.answer_syncs = answer_syncs
        self.close_after = close_after
        self.connections = []  # the lines of each connection, in order
        self._threads = []
        self._stopping = False
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._listener.bind(path)
        self._listener.listen(8)
        self._accepting = threading.Thread(target=self._accept, daemon=True)
        self._accepting.start()

    def _accept(self):
        # once stopping, the connections still queued are taken before the thread ends
        while True:
            try:
                if not select.select([self._listener], [], [], 0.05)[0]:
                    if self._stopping:
                        return
                    continue
                connection, _ = self._listener.accept()
            except (OSError, ValueError):
                return
            lines = []
            self.connections.append(lines)
            thread = threading.Thread(target=self._serve, args=(connection, lines), daemon=True)
            self._threads.append(thread)
            thread.start()

    def _serve(self, connection, lines):
        with connection, connection.makefile("rb") as stream:
            for raw in stream:
                line = raw.decode("utf-8").rstrip("\n")
                lines.append(line)
                message = json.loads(line)
                if self.answer_syncs and "sync" in message:
                    connection.sendall(b'{"synced": %s}\n' % json.dumps(message["sync"]).encode())
                if self.close_after is not None and len(lines) >= self.close_after:
                    self.stop_listening()
                    return

    def stop_listening(self):
        # closing alone does not wake the thread in accept(); a shutdown does
        try:
            self._listener.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self._listener.close()
        if os.path.exists(self.path):
            os.unlink(self.path)

    def finish(self):
        """Every line sent, once the clients have closed their connections."""
        self._stopping = True
        self._accepting.join(RUN_LIMIT)
        for thread in list(self._threads):
            thread.join(RUN_LIMIT)
        self.stop_listening()
        return [line for lines in self.connections for line in lines]

    def messages(self):
        return [json.loads(line) for line in self.finish()]


class Scratch(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="arcview-clients-")
        self.addCleanup(shutil.rmtree, self.dir, True)
        self.socket = os.path.join(self.dir, "viewer.sock")

    def viewer(self, **options):
        viewer = FakeViewer(self.socket, **options)
        self.addCleanup(viewer.stop_listening)
        return viewer

    def run_program(self, command, **options):
        environment = dict(os.environ, ARCVIEW_SOCKET=self.socket)
        return subprocess.run(command, env=environment, capture_output=True, text=True, timeout=RUN_LIMIT,
                              **options)


_built = {}


def build(source, *flags):
    """The program built from source once per set of flags, as a user builds it: g++ and the
    header's folder, nothing else of the tree."""
    key = (source,) + flags
    if key not in _built:
        folder = tempfile.mkdtemp(prefix="arcview-client-build-")
        program = os.path.join(folder, "program")
        subprocess.run([CXX, "-std=c++17", "-Wall", "-Wextra", "-Werror", "-I", os.path.join(CLIENTS, "cpp"),
                        *flags, source, "-o", program], check=True, timeout=RUN_LIMIT)
        _built[key] = program
    return _built[key]


def example():
    return build(os.path.join(CLIENTS, "cpp", "example.cpp"))


def calls(*flags):
    return build(os.path.join(HERE, "client_calls.cpp"), *flags)


def rotate(vector, normal, degrees):
    """vector turned counter-clockwise about the unit normal (Rodrigues)."""
    t = math.radians(degrees)
    cross = [normal[1] * vector[2] - normal[2] * vector[1], normal[2] * vector[0] - normal[0] * vector[2],
             normal[0] * vector[1] - normal[1] * vector[0]]
    along = sum(n * v for n, v in zip(normal, vector))
    return [v * math.cos(t) + c * math.sin(t) + n * along * (1 - math.cos(t)) for v, c, n in zip(vector, cross, normal)]


def close(a, b, tolerance=1e-9):
    return all(abs(x - y) <= tolerance * max(1.0, abs(x), abs(y)) for x, y in zip(a, b))


class CppExampleTest(Scratch):
    def test_draws_each_position_as_a_step_and_waits_until_it_shows(self):
        viewer = self.viewer()
        result = self.run_program([example()])
        self.assertEqual(result.returncode, 0, result.stderr)
        messages = viewer.messages()
        self.assertEqual(messages[:2], [{"hello": "circle-through-three-points"}, {"clear": True}])
        steps = [i for i, m in enumerate(messages) if "step" in m]
        self.assertEqual([messages[i]["step"] for i in steps], list(range(12)))
        self.assertEqual(messages[steps[1]]["label"], "third point at 30 degrees")
        for start, end in zip(steps, steps[1:] + [len(messages)]):
            with self.subTest(step=messages[start]["step"]):
                self.check_step(messages[start + 1:end])

    def check_step(self, messages):
        kinds = [next(iter(m)) for m in messages]
        self.assertEqual(kinds, ["point"] * 4 + ["segment"] * 3 + ["center"] * 2 + ["sync"])
        p1, p2, p3, center = (m["point"] for m in messages[:4])
        self.assertEqual([s["segment"] for s in messages[4:7]], [[p1, p2], [p2, p3], [p3, p1]])
        circle, path = messages[7:9]
        self.assertEqual((circle["name"], circle["sweepDegrees"]), ("circle", 360))
        self.assertEqual((path["name"], path["color"], path["layer"]), ("p1 to p3 through p2", "#ff8000", "path"))
        for arc in (circle, path):
            self.assertEqual(arc["center"], center)
            for p in (p1, p2, p3):
                offset = [a - c for a, c in zip(p, center)]
                self.assertAlmostEqual(math.dist(p, center), arc["radius"], delta=1e-9)
                self.assertAlmostEqual(sum(n * o for n, o in zip(arc["normal"], offset)), 0.0, delta=1e-9)
        # the path starts at p1 and, turning about the normal, passes p2 before it ends at p3
        start = [c + path["radius"] * d for c, d in zip(center, path["startDirection"])]
        self.assertTrue(close(start, p1), (start, p1))
        end = [c + path["radius"] * d
               for c, d in zip(center, rotate(path["startDirection"], path["normal"], path["sweepDegrees"]))]
        self.assertTrue(close(end, p3), (end, p3))
        to_p2 = [(a - c) / path["radius"] for a, c in zip(p2, center)]
        cosine = sum(a * b for a, b in zip(to_p2, path["startDirection"]))
        self.assertGreater(path["sweepDegrees"], math.degrees(math.acos(max(-1.0, min(1.0, cosine)))) - 1e-9)

    def test_without_a_viewer_says_so_and_exits_0(self):
        result = self.run_program([example()])
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr,
                         "no arcview listens at %s: start `arcview --listen` to see the steps\n" % self.socket)


# What client_calls.cpp sends; the calls of a number that is not finite send nothing.
EVERY_CALL_SENDS = [
    {"hello": "calls \"quoted\" \\ \u00e9\n"},
    {"step": 7, "label": "after trimming"},
    {"step": 8},
    {"clear": True},
    {"center": [0.1, -0.0, 1e-300], "normal": [0, 0, 1], "startDirection": [1, 0, 0], "radius": 1.0 / 3.0,
     "sweepDegrees": -90, "name": "rim", "color": "#ff8000", "layer": "cuts"},
    {"center": [0, 0, 0], "normal": [0, 0, 1], "startDirection": [1, 0, 0], "radius": 2, "sweepDegrees": 360},
    {"point": [1.5, 2, 9007199254740992.0]},
    {"segment": [[0, 0, 0], [1, 2, 3]]},
    {"sync": 1},
]
EVERY_CALL_RESULTS = ("hello 1\nstep 1\nstep-unlabelled 1\nclear 1\narc 1\narc-plain 1\narc-nan 0\npoint 1\n"
                      "point-infinite 0\nsegment 1\nsync 1\n")


def signs(value):
    """The values with each zero replaced by its sign, so that -0.0 and 0.0 differ."""
    if isinstance(value, dict):
        return {k: signs(v) for k, v in value.items()}
    if isinstance(value, list):
        return [signs(v) for v in value]
    is_zero = isinstance(value, (int, float)) and not isinstance(value, bool) and value == 0
    return math.copysign(1.0, float(value)) if is_zero else value


class CppClientTest(Scratch):
    def test_every_call_sends_its_line_with_each_double_exact(self):
        viewer = self.viewer()
        result = self.run_program([calls(), "calls"])
        self.assertEqual((result.returncode, result.stdout), (0, EVERY_CALL_RESULTS), result.stderr)
        messages = viewer.messages()
        self.assertEqual(messages, EVERY_CALL_SENDS)
        self.assertEqual(signs(messages), signs(EVERY_CALL_SENDS))

    def test_off_compiles_every_call_to_nothing(self):
        viewer = self.viewer()
        program = calls("-DARCVIEW_CLIENT_OFF")
        result = self.run_program([program, "calls"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, re.sub(r" 1\n", " 0\n", EVERY_CALL_RESULTS))
        self.assertEqual(viewer.finish(), [])
        self.assertEqual(viewer.connections, [])
        symbols = subprocess.run(["nm", "--undefined-only", program], capture_output=True, text=True,
                                 check=True).stdout.split()
        self.assertFalse({"socket", "connect", "send", "poll"} & set(symbols), symbols)

    def test_without_a_viewer_calls_fail_at_once_trying_at_most_once_a_second(self):
        if shutil.which("strace") is None:
            self.skipTest("strace counts the connects")
        trace = os.path.join(self.dir, "trace")
        began = time.monotonic()
        result = self.run_program(["strace", "-f", "-qq", "-e", "trace=connect", "-o", trace, calls(),
                                   "flood", "20000"])
        seconds = time.monotonic() - began
        if result.returncode != 0 and "ptrace" in result.stderr:
            self.skipTest("strace may not trace here: " + result.stderr.strip())
        self.assertEqual(result.stdout, "sent 0 failed 20000 synced 0\n", result.stderr)
        with open(trace) as lines:
            connects = [line for line in lines if "connect(" in line]
        self.assertGreaterEqual(len(connects), 1)
        self.assertLessEqual(len(connects), 1 + math.ceil(seconds), connects)

    def test_a_viewer_that_quits_mid_stream_makes_calls_fail_without_sigpipe(self):
        viewer = self.viewer(close_after=50)
        result = self.run_program([calls(), "flood", "200000"])
        # SIGPIPE would end it with -13
        self.assertEqual(result.returncode, 0, result.stderr)
        sent, failed, synced = map(int, re.fullmatch(r"sent (\d+) failed (\d+) synced (\d)\n", result.stdout).groups())
        self.assertGreaterEqual(sent, 50)
        self.assertGreater(failed, 0)
        self.assertEqual(synced, 0)
        self.assertEqual(len(viewer.finish()), 50)


class PythonClientTest(Scratch):
    def client(self):
        client = arcview_client.Client(self.socket)
        self.addCleanup(client.close)
        return client

    def test_every_call_sends_its_line(self):
        viewer = self.viewer()
        view = self.client()
        results = [
            view.hello("calls \"quoted\" \\ \u00e9\n"),
            view.step(7, "after trimming"),
            view.step(8),
            view.clear(),
            view.arc((0.1, -0.0, 1e-300), [0, 0, 1], (1, 0, 0), 1.0 / 3.0, -90, name="rim", color="#ff8000",
                     layer="cuts"),
            view.arc([0, 0, 0], [0, 0, 1], [1, 0, 0], 2, 360),
            view.arc([0, 0, 0], [0, 0, 1], [1, 0, 0], float("nan"), 90),
            view.point([1.5, 2, 9007199254740993]),
            view.point([float("inf"), 0, 0]),
            view.point([1, 2]),
            view.segment((0, 0, 0), (1, 2, 3)),
            view.sync(),
        ]
        self.assertEqual(results, [True] * 6 + [False, True, False, False, True, True])
        view.close()
        messages = viewer.messages()
        self.assertEqual(messages, EVERY_CALL_SENDS)
        self.assertEqual(signs(messages), signs(EVERY_CALL_SENDS))

    def test_sync_gives_up_when_the_viewer_does_not_answer(self):
        self.viewer(answer_syncs=False)
        view = self.client()
        self.assertTrue(view.point([0, 0, 0]))
        self.assertFalse(view.sync(timeout=0.2))
        self.assertTrue(view.connected)

    def test_without_a_viewer_every_call_fails(self):
        view = self.client()
        self.assertFalse(view.connected)
        self.assertEqual([view.hello("x"), view.point([0, 0, 0]), view.clear(), view.sync(timeout=5)], [False] * 4)

    def test_a_viewer_that_quits_mid_stream_makes_calls_fail(self):
        viewer = self.viewer(close_after=3)
        view = self.client()
        results = [view.point([i, 0, 0]) for i in range(20000)]
        self.assertIn(False, results)
        self.assertFalse(view.sync(timeout=5))
        self.assertEqual(len(viewer.finish()), 3)

    def test_a_new_viewer_hears_the_hello_again(self):
        first = self.viewer(close_after=2)
        view = self.client()
        view.hello("offsets")
        view.point([0, 0, 0])
        self.assertEqual(first.messages(), [{"hello": "offsets"}, {"point": [0.0, 0.0, 0.0]}])
        second = self.viewer()
        arcview_client.RECONNECT_SECONDS, saved = 0.0, arcview_client.RECONNECT_SECONDS
        self.addCleanup(setattr, arcview_client, "RECONNECT_SECONDS", saved)
        # the first send finds the old viewer gone; the next connects to the new one
        while not view.point([1, 0, 0]):
            pass
        view.close()
        self.assertEqual(second.messages(), [{"hello": "offsets"}, {"point": [1.0, 0.0, 0.0]}])

    def test_finds_the_socket_as_the_viewer_does(self):
        cases = [
            ("socket variable", {"ARCVIEW_SOCKET": "/run/a.sock", "XDG_RUNTIME_DIR": "/run/user/7"}, "/run/a.sock"),
            ("runtime folder", {"ARCVIEW_SOCKET": "", "XDG_RUNTIME_DIR": "/run/user/7"}, "/run/user/7/arcview.sock"),
            ("neither", {}, "/tmp/arcview-%d.sock" % os.getuid()),
        ]
        for name, environment, expected in cases:
            with self.subTest(name):
                saved = {k: os.environ.pop(k, None) for k in ("ARCVIEW_SOCKET", "XDG_RUNTIME_DIR")}
                os.environ.update(environment)
                try:
                    self.assertEqual(arcview_client.default_path(), expected)
                finally:
                    for k, v in saved.items():
                        os.environ.pop(k, None)
                        if v is not None:
                            os.environ[k] = v


class GdbTest(Scratch):
    def setUp(self):
        super().setUp()
        if shutil.which("gdb") is None:
            self.skipTest("no gdb")
        self.program = os.path.join(self.dir, "arcs")
        subprocess.run([CXX, "-std=c++17", "-g", "-O0", os.path.join(HERE, "gdb_arcs.cpp"), "-o", self.program],
                       check=True, timeout=RUN_LIMIT)

    def gdb(self, *commands):
        arguments = ["gdb", "-batch", "-nx", "-ex", "source " + os.path.join(CLIENTS, "gdb", "arcview.py"),
                     "-ex", "break stop", "-ex", "run", "-ex", "up"]
        for command in commands:
            arguments += ["-ex", command]
        result = self.run_program(arguments + [self.program])
        if "ptrace" in result.stderr and "not permitted" in result.stderr:
            self.skipTest("gdb may not trace here")
        return result

    def test_sends_the_arcs_of_structs_vectors_and_arrays(self):
        viewer = self.viewer()
        result = self.gdb(
            "arcview-send single",
            "arcview-send many panels",
            "arcview-map Fillet center=c normal=axis startDirection=frame.origin radius=r sweepDegrees=angle",
            "arcview-send fillet &pointed none")
        self.assertIn("arcview shows 1 arc\n", result.stdout, result.stderr)
        self.assertIn("arcview shows 4 arcs\n", result.stdout)
        self.assertIn("arcview shows 2 arcs\n", result.stdout)
        geometric = ("center", "normal", "startDirection", "radius", "sweepDegrees")
        self.assertEqual(viewer.messages(), [
            {"hello": "gdb"},
            dict(zip(geometric, ([1, 2, 3], [0, 0, 1], [1, 0, 0], 0.1, 90)), name="single"),
            {"sync": 1},
            dict(zip(geometric, ([0, 0, 0], [0, 1, 0], [0, 0, 1], 2, -45)), name=""),
            dict(zip(geometric, ([5, 5, 5], [1, 0, 0], [0, 1, 0], 3, 360)), name="second"),
            {"center": [0, 0, 0], "radius": 1.5, "start": 30, "sweep": 120, "tilt": 10, "azimuth": 20,
             "layer": "cuts"},
            {"center": [1, 1, 1], "radius": 2, "start": 0, "sweep": 360, "tilt": 0, "azimuth": 0, "layer": "holes"},
            {"sync": 2},
            dict(zip(geometric, ([7, 8, 9], [0, 0, -1], [0, 1, 0], 0.25, 270))),
            {"center": [0, 0, 0], "normal": [0, 0, 1], "startPoint": [2, 0, 0], "radius": 2, "sweepDegrees": 180},
            {"sync": 3},
        ])

    def test_says_why_a_value_is_no_arc(self):
        viewer = self.viewer()
        cases = [
            ("a number", "arcview-send 3", "arcview-send: 3: int is not a struct"),
            ("no radius", "arcview-send single.center", "arcview-send: single.center: Vec3 has no radius; name its "
                                                         "members with arcview-map"),
            ("unknown member", "arcview-map Fillet colour=c", "arcview-map: colour is none of"),
        ]
        result = self.gdb(*(command for _, command, _ in cases))
        for name, _, message in cases:
            with self.subTest(name):
                self.assertIn(message, result.stderr)
        self.assertEqual(viewer.finish(), [])


if __name__ == "__main__":
    unittest.main()
