#!/usr/bin/env python3
"""Checks that every file chooser of the program goes through libs/widget/DialogUtils.

DialogUtils starts a chooser in a folder of the user's (the one given when it exists, else the
nearest one that does, the user's documents for a bare name); Qt's own static choosers and a
QFileDialog made by hand start in the working folder, which is the program's own when a desktop
entry starts it. Reports each such use outside DialogUtils with its file and line.

Usage: check-file-dialogs.py [--root DIR]
Exit status 0 when there is none, 1 otherwise.
"""

import argparse
import os
import re
import sys

DIRECT = re.compile(r"QFileDialog::get\w+\s*\(|new\s+QFileDialog\b|\bQFileDialog\s+\w+\s*[({;]")
ALLOWED = {os.path.join("libs", "widget", "DialogUtils.cpp")}
FOLDERS = ("app", "libs", "platform", "installer-ui", "auxiliary")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    found = []
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(args.root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, args.root)
                if rel in ALLOWED:
                    continue
                with open(path, encoding="utf-8", errors="replace") as handle:
                    for number, line in enumerate(handle, 1):
                        if not line.lstrip().startswith("//") and DIRECT.search(line):
                            found.append(f"{rel}:{number}: {line.strip()}")
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} file chooser(s) outside DialogUtils: they start in the working folder")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
