#!/usr/bin/python3
"""Shows the installer interface as a setup program would, to try it by hand, with a screen reader
or an input method.

  scripts/try-installer.py [--page N] [--language english|german|...] [--library PATH]

Loads build/bin/libVelmoUI.so (or --library), shows the page (0 Welcome, 1 the options with the
install path, ...) and prints each action the window queues; Install now leads to the Complete
page, Customize to the options page, and Cancel, Launch, Later or Finish end it. The window publishes its elements on
the accessibility bus of the desktop session: start a screen reader first (`orca`, from Debian's
orca package) and move through the window with Tab; Enter or Space activates. For typing in the
path box through an input method, set XMODIFIERS (for example XMODIFIERS=@im=ibus with ibus
running, or XMODIFIERS=@im=none for the locale's dead keys and Compose key).
"""
import argparse
import ctypes
import os
import sys
import time

# A short walk through the pages: Install now and Start install lead to the Complete page,
# Customize to the options, Back to Welcome; Cancel, Launch, Later and Finish end it.
NEXT_PAGE = {1: 3, 2: 1, 3: 3, 4: 0}
END = {5, 6, 7}


def utf16(text):
    data = (text + "\0").encode("utf-16-le")
    return ctypes.create_string_buffer(data, len(data))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", type=int, default=0)
    parser.add_argument("--language", default="english")
    parser.add_argument("--library", default=os.path.join(here, "..", "build", "bin", "libVelmoUI.so"))
    args = parser.parse_args()
    ui = ctypes.CDLL(os.path.abspath(args.library))
    ui.JuxUI_LoadLanguage(None, utf16(args.language))
    if ui.JuxUI_Create(args.page, 0) != 1:
        print("no window (is DISPLAY set?)", file=sys.stderr)
        return 1
    ui.JuxUI_Show()
    while True:
        action = ui.JuxUI_Poll()
        if action == 0:
            time.sleep(0.02)
            continue
        print("action", action, flush=True)
        if action < 0 or action in END:
            break
        if action in NEXT_PAGE:
            ui.JuxUI_SetPage(NEXT_PAGE[action])
    ui.JuxUI_Destroy()
    return 0


if __name__ == "__main__":
    sys.exit(main())
