"""Draw arcs, points and segments in a running arcview (`arcview --listen`) from Python.

Standard library only; copy this file anywhere::

    from arcview_client import Client
    view = Client()                  # $ARCVIEW_SOCKET, $XDG_RUNTIME_DIR/arcview.sock, /tmp/arcview-UID.sock
    view.hello("offset-test")
    view.step(1, "after trimming")
    view.arc(center, normal, start_direction, radius, sweep_degrees, name="rim", color="#ff8000")
    view.point(p)
    view.sync()                      # True once the viewer shows everything sent before

Vectors are any sequence of three numbers (tuples, lists, numpy arrays). Every call returns
whether its line went out. With no viewer listening a call costs nothing: the connection is
tried again at most once a second. A viewer that went away makes calls fail at once. Not for
use from two threads at once. docs/STREAM.md describes the lines sent.
"""

import json
import math
import os
import select
import socket
import time

__all__ = ["Client", "default_path"]

RECONNECT_SECONDS = 1.0


def default_path():
    """The viewer's socket, found as the viewer finds it."""
    path = os.environ.get("ARCVIEW_SOCKET")
    if path:
        return path
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    if runtime:
        return os.path.join(runtime, "arcview.sock")
    return "/tmp/arcview-%d.sock" % os.getuid()


def _vector(v):
    """[x, y, z] as floats, or None when a component is not a finite number."""
    try:
        x, y, z = (float(c) for c in v)
    except (TypeError, ValueError):
        return None
    return [x, y, z] if all(math.isfinite(c) for c in (x, y, z)) else None


def _number(value):
    value = float(value)
    return value if math.isfinite(value) else None


class Client:
    def __init__(self, path=None):
        self.path = path or default_path()
        self._socket = None
        self._last_attempt = None
        self._name = None
        self._last_sync = 0
        self._received = b""
        self._reconnect()

    @property
    def connected(self):
        return self._socket is not None

    def close(self):
        if self._socket is not None:
            self._socket.close()
        self._socket = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def hello(self, name):
        """Names this client in the viewer; said again after a reconnect."""
        self._name = str(name)
        return self._send({"hello": self._name})

    def step(self, number, label=None):
        """What follows belongs to step `number` (integers that grow), with an optional label."""
        message = {"step": int(number)}
        if label:
            message["label"] = str(label)
        return self._send(message)

    def clear(self):
        """Removes this client's arcs, points and segments, of every step."""
        return self._send({"clear": True})

    def arc(self, center, normal, start_direction, radius, sweep_degrees, name=None, color=None, layer=None):
        """An arc turning counter-clockwise about normal from start_direction (from the centre
        towards its start), sweep in degrees (negative: clockwise). color is "#rrggbb" or
        [r, g, b] from 0 to 1. A number that is not finite sends nothing and returns False."""
        message = {
            "center": _vector(center),
            "normal": _vector(normal),
            "startDirection": _vector(start_direction),
            "radius": _number(radius),
            "sweepDegrees": _number(sweep_degrees),
        }
        if any(value is None for value in message.values()):
            return False
        for member, value in (("name", name), ("color", color), ("layer", layer)):
            if value is not None:
                message[member] = value if isinstance(value, str) else _vector(value)
        return self._send(message)

    def point(self, p):
        """A point of context, drawn grey under the arcs."""
        p = _vector(p)
        return p is not None and self._send({"point": p})

    def segment(self, start, end):
        """A segment of context, drawn grey under the arcs."""
        start, end = _vector(start), _vector(end)
        return start is not None and end is not None and self._send({"segment": [start, end]})

    def sync(self, timeout=5.0):
        """Waits until the viewer shows everything sent before, or timeout seconds pass."""
        self._last_sync += 1
        sync_id = self._last_sync
        if not self._send({"sync": sync_id}):
            return False
        deadline = time.monotonic() + timeout
        while True:
            while b"\n" in self._received:
                line, self._received = self._received.split(b"\n", 1)
                if _synced(line) == sync_id:
                    return True
            left = deadline - time.monotonic()
            if left <= 0 or not self._receive(left):
                return False

    def _send(self, message):
        if self._socket is None and not self._reconnect():
            return False
        try:
            # Python ignores SIGPIPE: a viewer that went away raises BrokenPipeError instead
            self._socket.sendall((json.dumps(message, allow_nan=False) + "\n").encode("utf-8"))
            return True
        except OSError:
            self.close()
            self._last_attempt = time.monotonic()
            return False

    def _reconnect(self):
        now = time.monotonic()
        if self._last_attempt is not None and now - self._last_attempt < RECONNECT_SECONDS:
            return False
        self._last_attempt = now
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        # a viewer whose queue of connections is full must not hold the program at connect
        s.setblocking(False)
        try:
            s.connect(self.path)
        except OSError:
            s.close()
            return False
        s.setblocking(True)
        self._socket = s
        self._received = b""
        return self._name is None or self._send({"hello": self._name})

    def _receive(self, timeout):
        try:
            ready, _, _ = select.select([self._socket], [], [], timeout)
            if not ready:
                return False
            data = self._socket.recv(4096)
        except OSError:
            data = b""
        if not data:
            self.close()
            return False
        self._received += data
        return True


def _synced(line):
    try:
        answer = json.loads(line)
    except ValueError:
        return None
    return answer.get("synced") if isinstance(answer, dict) else None
