#!/usr/bin/env python3
"""Checks that every picture the program gives away (clipboard, drag) goes in a CompactImageMime.

A picture on the clipboard in plain mime data keeps its pixels for as long as it stays there; a
CompactImageMime is packed into its PNG once the program idles (libs/utils/CompactImageMime).
Reports, with file and line, a picture set on a clipboard directly (setImage, setPixmap) and mime
data made with `new QMimeData` that is given a picture (setImageData) in the lines after.

Usage: check-clipboard-images.py [--root DIR]
Exit status 0 when there is none, 1 otherwise.
"""

import argparse
import os
import re
import sys

DIRECT = re.compile(r"clipboard\w*(?:\(\))?\s*->\s*set(?:Image|Pixmap)\s*\(")
MADE = re.compile(r"(\w+)\s*=\s*new\s+QMimeData\b")
FOLDERS = ("app", "libs", "platform", "installer-ui", "auxiliary")
# How far a picture given to mime data made above is looked for: a function's length.
LOOKAHEAD = 60


def check_file(path, rel):
    found = []
    with open(path, encoding="utf-8", errors="replace") as handle:
        lines = handle.readlines()
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("//"):
            continue
        if DIRECT.search(line):
            found.append(f"{rel}:{number}: {line.strip()}")
        made = MADE.search(line)
        if made:
            given = re.compile(r"\b" + re.escape(made.group(1)) + r"\s*->\s*setImageData\s*\(")
            if any(given.search(later) for later in lines[number:number + LOOKAHEAD]):
                found.append(f"{rel}:{number}: {line.strip()}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    found = []
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(args.root, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(base, name)
                    found += check_file(path, os.path.relpath(path, args.root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} picture(s) given away outside CompactImageMime: they keep their pixels")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
