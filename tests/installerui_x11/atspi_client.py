#!/usr/bin/python3
"""A screen reader's view of the installer window, through pyatspi on the accessibility bus.

  atspi_client.py tree              one line per object of the installer's window:
                                    role<TAB>name<TAB>states (comma separated)<TAB>
                                    text (of an entry)
  atspi_client.py activate NAME     runs the default action of the object named NAME
Exits 2 when the installer is not on the bus (yet).
"""
import sys

import pyatspi


def installer_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Velmo":
            for window in app:
                if window is not None:
                    return window
    return None


def describe(node):
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    text = ""
    if node.getRole() == pyatspi.ROLE_ENTRY:
        text = node.queryText().getText(0, -1)
    return "%s\t%s\t%s\t%s" % (node.getRoleName(), node.name, ",".join(states), text)


def main():
    window = installer_window()
    if window is None:
        return 2
    if sys.argv[1] == "tree":
        print(describe(window))
        for child in window:
            print(describe(child))
        return 0
    if sys.argv[1] == "activate":
        for child in window:
            if child.name == sys.argv[2]:
                action = child.queryAction()
                print(action.getName(0))
                return 0 if action.doAction(0) else 1
        return 3
    return 4


if __name__ == "__main__":
    sys.exit(main())
