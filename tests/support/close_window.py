#!/usr/bin/env python3
"""Asks an X window to close as a window manager does when its close button
is pressed: a WM_DELETE_WINDOW message to the program that owns it. With
--disconnect, the X server drops the program's connection instead, as when
the server goes away under it (xkill does the same).

usage: close_window.py --close|--disconnect WINDOW_ID
"""
import sys

from Xlib import X, display, protocol


def main():
    disconnect = sys.argv[1] == "--disconnect"
    shown = display.Display()
    window = shown.create_resource_object("window", int(sys.argv[-1]))
    if disconnect:
        window.kill_client()
    else:
        protocols = shown.intern_atom("WM_PROTOCOLS")
        delete = shown.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(
            window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
    shown.sync()


if __name__ == "__main__":
    main()
