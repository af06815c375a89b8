"""Send the arcs of a stopped program to a running arcview (`arcview --listen`) from gdb.

    (gdb) source clients/gdb/arcview.py
    (gdb) arcview-send arc                  # a struct of either JSON form
    (gdb) arcview-send offsets ring[0] &a   # a std::vector or C array of them, pointers too
    (gdb) arcview-map Fillet center=c radius=r normal=axis startDirection=from sweepDegrees=angle

An arc is a struct or class whose members carry the names of one of the viewer's JSON forms:
center, normal, startDirection (or startPoint), radius, sweepDegrees; or the panel's center,
radius, start, sweep, tilt, azimuth (each optional but radius). name, color and layer are sent
when present. A vector is a C array of three numbers, a std::array, or anything with members
x, y, z (glm's too). arcview-map names the members of TYPE that hold what the viewer calls
member; a FIELD may be a path, such as `frame.origin`. The socket is found as the viewer finds
it: $ARCVIEW_SOCKET, $XDG_RUNTIME_DIR/arcview.sock, or /tmp/arcview-UID.sock.
Standalone: needs nothing but gdb's Python.
"""

import json
import math
import os
import select
import socket
import time

import gdb

GEOMETRIC = ("center", "normal", "startDirection", "startPoint", "radius", "sweepDegrees")
PANEL = ("center", "radius", "start", "sweep", "tilt", "azimuth")
VECTORS = ("center", "normal", "startDirection", "startPoint")
TEXTS = ("name", "layer")
SYNC_SECONDS = 2.0

# TYPE name -> {viewer's member: the type's field path}
_maps = {}


# the same lookup as clients/python/arcview_client.py, written again so that either file can be
# copied on its own
def socket_path():
    path = os.environ.get("ARCVIEW_SOCKET")
    if path:
        return path
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    if runtime:
        return os.path.join(runtime, "arcview.sock")
    return "/tmp/arcview-%d.sock" % os.getuid()


class NotAnArc(Exception):
    pass


def _plain(value):
    """The value through references and typedefs, cv-qualifiers dropped."""
    if value.type.code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
        value = value.referenced_value()
    return value.cast(value.type.strip_typedefs().unqualified())


def _member(value, name):
    """A member by name, found through anonymous unions and structs (glm keeps x in one) and
    base classes; None when there is none."""
    for field in value.type.fields():
        if field.name == name:
            return value[field]
    for field in value.type.fields():
        if field.is_base_class or not field.name:
            inner = _plain(value[field])
            if inner.type.code in (gdb.TYPE_CODE_STRUCT, gdb.TYPE_CODE_UNION):
                found = _member(inner, name)
                if found is not None:
                    return found
    return None


def _path(value, path):
    for name in path.split("."):
        value = _plain(value)
        if value.type.code not in (gdb.TYPE_CODE_STRUCT, gdb.TYPE_CODE_UNION):
            return None
        value = _member(value, name)
        if value is None:
            return None
    return value


def _elements(value):
    """The elements of a C array, std::array or std::vector; None for anything else."""
    value = _plain(value)
    if value.type.code == gdb.TYPE_CODE_ARRAY:
        low, high = value.type.range()
        return [value[i] for i in range(low, high + 1)]
    if value.type.code != gdb.TYPE_CODE_STRUCT:
        return None
    name = value.type.name or ""
    if name.startswith("std::array<"):
        return _elements(value["_M_elems"]) or []
    if name.startswith("std::vector<"):
        impl = value["_M_impl"]
        start, finish = impl["_M_start"], impl["_M_finish"]
        return [(start + i).dereference() for i in range(int(finish - start))]
    return None


def _number(value, what):
    value = _plain(value)
    if value.type.code not in (gdb.TYPE_CODE_INT, gdb.TYPE_CODE_FLT, gdb.TYPE_CODE_BOOL, gdb.TYPE_CODE_ENUM):
        raise NotAnArc("%s is not a number (%s)" % (what, value.type))
    number = float(value)
    if not math.isfinite(number):
        raise NotAnArc("%s is %s" % (what, number))
    return number


def _vector(value, what):
    components = _elements(value)
    if components is None and _plain(value).type.code == gdb.TYPE_CODE_STRUCT:
        components = [_path(value, axis) for axis in ("x", "y", "z")]
        if any(c is None for c in components):
            raise NotAnArc("%s has no x, y, z (%s)" % (what, _plain(value).type))
    if components is None or len(components) != 3:
        raise NotAnArc("%s is not 3 numbers (%s)" % (what, _plain(value).type))
    return [_number(c, what) for c in components]


def _text(value, what):
    value = _plain(value)
    name = value.type.name or ""
    if name.startswith("std::basic_string<") or name.startswith("std::__cxx11::basic_string<"):
        return value["_M_dataplus"]["_M_p"].string(length=int(value["_M_string_length"]))
    if value.type.code in (gdb.TYPE_CODE_PTR, gdb.TYPE_CODE_ARRAY):
        return value.string()
    raise NotAnArc("%s is not a string (%s)" % (what, value.type))


def _color(value):
    try:
        return _text(value, "color")
    except NotAnArc:
        return _vector(value, "color")


def arc_message(value):
    """The viewer's JSON object for an arc struct, or NotAnArc saying why it is none."""
    value = _plain(value)
    if value.type.code != gdb.TYPE_CODE_STRUCT:
        raise NotAnArc("%s is not a struct" % value.type)
    fields = _maps.get(str(value.type), {})
    found = {}
    for member in set(GEOMETRIC + PANEL + TEXTS + ("color",)):
        field = _path(value, fields.get(member, member))
        if field is not None:
            found[member] = field
    if "radius" not in found:
        raise NotAnArc("%s has no radius; name its members with arcview-map" % value.type)
    geometric = "normal" in found
    message = {}
    for member in GEOMETRIC if geometric else PANEL:
        if member in found:
            message[member] = _vector(found[member], member) if member in VECTORS else _number(found[member], member)
    for member in TEXTS:
        if member in found:
            message[member] = _text(found[member], member)
    if "color" in found:
        message["color"] = _color(found["color"])
    return message


def arcs_of(value):
    """The arc messages a value holds: one struct, or a container or array of them."""
    if _plain(value).type.code == gdb.TYPE_CODE_PTR and _plain(value).type.target().strip_typedefs().code == gdb.TYPE_CODE_STRUCT:
        value = _plain(value).dereference()
    elements = _elements(value)
    if elements is None:
        return [arc_message(value)]
    return [message for element in elements for message in arcs_of(element)]


# One connection for the session, so that what arcview-send draws stays one client's ("gdb")
_connection = None
_last_sync = 0


def _close():
    global _connection
    if _connection is not None:
        _connection.close()
    _connection = None


def _send(data):
    """Sends on the session's connection; a viewer restarted since gets a new one."""
    global _connection
    for attempt in (1, 2):
        try:
            if _connection is None:
                _connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                _connection.connect(socket_path())
                _connection.sendall(b'{"hello": "gdb"}\n')
            _connection.sendall(data)
            return
        except OSError as error:
            _close()
            if attempt == 2:
                raise gdb.GdbError("arcview-send: no arcview listens at %s (%s)"
                                   % (socket_path(), error.strerror or error))


def _wait_synced(sync_id):
    deadline = time.monotonic() + SYNC_SECONDS
    received = b""
    while _connection is not None:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([_connection], [], [], left)[0]:
            return False
        data = _connection.recv(4096)
        if not data:
            _close()
            return False
        received += data
        if any(_synced(line) == sync_id for line in received.split(b"\n")):
            return True
    return False


def send_lines(lines):
    """Sends the lines and waits for the viewer to show them; a message saying what happened."""
    global _last_sync
    _last_sync += 1
    _send("".join(line + "\n" for line in lines).encode("utf-8") + b'{"sync": %d}\n' % _last_sync)
    arcs = "%d arc%s" % (len(lines), "" if len(lines) == 1 else "s")
    if _wait_synced(_last_sync):
        return "arcview shows " + arcs
    return "sent %s; arcview did not say it shows them within %g s" % (arcs, SYNC_SECONDS)


def _synced(line):
    try:
        answer = json.loads(line)
    except ValueError:
        return None
    return answer.get("synced") if isinstance(answer, dict) else None


class SendCommand(gdb.Command):
    """Send the arc or arcs each expression evaluates to to arcview: arcview-send EXPR...
Expressions are separated by blanks; quote one that holds a blank: arcview-send "a[i + 1]"."""

    def __init__(self):
        super().__init__("arcview-send", gdb.COMMAND_DATA, gdb.COMPLETE_EXPRESSION)

    def invoke(self, argument, from_tty):
        expressions = gdb.string_to_argv(argument)
        if not expressions:
            raise gdb.GdbError("arcview-send: give one or more expressions of arcs")
        lines = []
        for expression in expressions:
            try:
                messages = arcs_of(gdb.parse_and_eval(expression))
            except NotAnArc as why:
                raise gdb.GdbError("arcview-send: %s: %s" % (expression, why))
            lines += [json.dumps(message, allow_nan=False) for message in messages]
        if not lines:
            print("arcview-send: no arcs: the containers are empty")
            return
        print(send_lines(lines))


class MapCommand(gdb.Command):
    """Name the members of TYPE that hold the viewer's arc members: arcview-map TYPE member=FIELD...
member is one of center, normal, startDirection, startPoint, radius, sweepDegrees, start, sweep,
tilt, azimuth, name, color, layer; FIELD a member of TYPE, or a path such as frame.origin."""

    def __init__(self):
        super().__init__("arcview-map", gdb.COMMAND_DATA)

    def invoke(self, argument, from_tty):
        words = gdb.string_to_argv(argument)
        if len(words) < 2 or any("=" not in word for word in words[1:]):
            raise gdb.GdbError("arcview-map: usage: arcview-map TYPE member=FIELD...")
        known = set(GEOMETRIC + PANEL + TEXTS + ("color",))
        type_name = str(gdb.lookup_type(words[0]).strip_typedefs().unqualified())
        mapping = _maps.setdefault(type_name, {})
        for word in words[1:]:
            member, field = word.split("=", 1)
            if member not in known:
                raise gdb.GdbError("arcview-map: %s is none of %s" % (member, ", ".join(sorted(known))))
            mapping[member] = field


SendCommand()
MapCommand()
