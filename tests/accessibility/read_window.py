#!/usr/bin/env python3
"""Reads a Qt program's window through the accessibility bus, the way a
screen reader such as Orca does, and prints what it reads as JSON lines.

    read_window.py APP_NAME

It prints {"ready": ...} once the application is on the bus, then one line
per change a screen reader would hear (a name or a value changing), and
answers each "dump" line on its standard input with {"tree": [...]}: every
window of the application, each object with its role, name, value (for
a check box, whether it is ticked) and children. It ends when its standard input closes.
"""
import json
import sys

import pyatspi
from gi.repository import GLib

app_name = sys.argv[1]


def say(obj):
    sys.stdout.write(json.dumps(obj, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == app_name:
            return app
    return None


def value_of(acc):
    try:
        return acc.queryValue().currentValue
    except NotImplementedError:
        return None


def extents_of(acc):
    """Where the object is on the screen, [x, y, width, height]."""
    try:
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return [box.x, box.y, box.width, box.height]
    except NotImplementedError:
        return None


def describe(acc, depth=0):
    node = {"role": acc.getRoleName(), "name": acc.name}
    value = value_of(acc)
    if value is not None:
        node["value"] = value
    box = extents_of(acc)
    if box is not None:
        node["box"] = box
    if acc.getRole() == pyatspi.ROLE_CHECK_BOX:
        node["checked"] = acc.getState().contains(pyatspi.STATE_CHECKED)
    if depth < 12:
        node["children"] = [describe(acc.getChildAtIndex(i), depth + 1) for i in range(acc.childCount)]
    return node


def path_of(acc):
    """Indexes from the top-level window down to acc: which control changed."""
    path = []
    while acc is not None:
        parent = acc.parent
        if parent is None or parent.getRoleName() == "application":
            break
        path.insert(0, acc.getIndexInParent())
        acc = parent
    return path


def from_our_app(acc):
    try:
        return acc.getApplication().name == app_name
    except Exception:
        return False


def on_name(event):
    # The event carries the new name: by the time it is read here the
    # label may already show a later one.
    try:
        if from_our_app(event.source):
            say({"event": "name", "path": path_of(event.source), "role": event.source.getRoleName(),
                 "name": event.any_data if isinstance(event.any_data, str) else event.source.name})
    except GLib.Error:
        pass  # the object went away meanwhile (a closed box)


def on_value(event):
    try:
        if from_our_app(event.source):
            say({"event": "value", "path": path_of(event.source), "role": event.source.getRoleName(),
                 "value": value_of(event.source)})
    except GLib.Error:
        pass


def on_stdin(channel, condition):
    line = channel.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    if line.strip() == "dump":
        app = application()
        say({"tree": [describe(app.getChildAtIndex(i)) for i in range(app.childCount)] if app else []})
    return True


def wait_for_app():
    if application() is None:
        return True  # look again
    say({"ready": app_name})
    return False


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, on_stdin)
GLib.timeout_add(50, wait_for_app)
pyatspi.Registry.start()
