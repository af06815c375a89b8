"""Drops files on an X window as a file manager does, by the XDND protocol: what xdotool cannot
do. Run with Debian's Python, which has python3-xlib:

    xdnd_drop.py WINDOW_ID X Y PATH...

WINDOW_ID is the target's X window (decimal), X and Y a point of the screen over it. Exits 0 once
the target has finished with the drop, 1 when it refused it or did not answer in time."""

import sys
import time
import urllib.parse

from Xlib import X, display
from Xlib.protocol import event

VERSION = 5
TIMEOUT = 10.0


def main(window_id, x, y, paths):
    d = display.Display()
    atom = lambda name: d.intern_atom(name)
    target = d.create_resource_object("window", window_id)
    source = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    uri_list = atom("text/uri-list")
    selection = atom("XdndSelection")
    source.set_selection_owner(selection, X.CurrentTime)
    payload = "".join("file://" + urllib.parse.quote(p) + "\r\n" for p in paths).encode()

    def send(name, data):
        message = event.ClientMessage(window=target, client_type=atom(name),
                                      data=(32, (data + [0] * 5)[:5]))
        target.send_event(message, event_mask=0)
        d.flush()

    send("XdndEnter", [source.id, VERSION << 24, uri_list])
    send("XdndPosition", [source.id, 0, (x << 16) | y, X.CurrentTime, atom("XdndActionCopy")])
    dropped = False
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        if not d.pending_events():
            time.sleep(0.01)
            continue
        e = d.next_event()
        if e.type == X.ClientMessage and e.client_type == atom("XdndStatus"):
            if not e.data[1][1] & 1:
                return 1
            if not dropped:
                send("XdndDrop", [source.id, 0, X.CurrentTime])
                dropped = True
        elif e.type == X.SelectionRequest:
            # the target asks for the dropped paths: they go into the property it names
            e.requestor.change_property(e.property, uri_list, 8, payload)
            notify = event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                                           target=e.target, property=e.property)
            e.requestor.send_event(notify)
            d.flush()
        elif e.type == X.ClientMessage and e.client_type == atom("XdndFinished"):
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1], 0), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]))
