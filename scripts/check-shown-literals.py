#!/usr/bin/env python3
"""Finds texts a user sees that are written as plain literals instead of being translated.

A literal with a letter in it, handed to a setter that puts it on the screen (setText,
setWindowTitle, setToolTip, setPlaceholderText, addAction, addItem, addTab, ...) or to the
constructor of a label, button, check box, action or menu, is reported with its file and line
unless it goes through tr() or translate(). Markup, %1 placeholders and \\u escapes are no
letters; a literal that needs no translation (a brand, a unit every language writes alike) is
listed beside this script (shown-literals-allowed.txt) as "<file>: <text>" with its reason.

Usage: check-shown-literals.py [--root DIR] [--allowed FILE]
Exit status 0 when every shown literal is translated or allowed, 1 otherwise.
"""

import argparse
import os
import re
import sys

SETTERS = (r"(?:setText|setWindowTitle|setToolTip|setPlaceholderText|setTitle|addTab|setTabText|setTabToolTip|"
           r"addAction|addItem|insertItem|setStatusTip|setNotAskAgainText|setMessage|setButtonText|"
           r"setHeaderLabels|setSuffix|setPrefix|setSpecialValueText|setLabelText|setWhatsThis)")
CONSTRUCTORS = (r"new\s+(?:Q(?:Label|PushButton|CheckBox|RadioButton|Action|GroupBox|ToolButton|Menu)|"
                r"\w*(?:Label|Button|CheckBox))\s*\(")
LITERAL = r'\s*(?:QStringLiteral|QLatin1String|QString::fromUtf8|QString)?\s*\(?\s*"((?:[^"\\]|\\.)*)"'
SHOWN = re.compile(r"(?:\b%s\s*\(|%s)%s" % (SETTERS, CONSTRUCTORS, LITERAL))
FOLDERS = ("app", "libs", "platform", "installer-ui", "auxiliary")


def letters(text):
    text = re.sub(r"<[^>]*>", "", text)
    text = re.sub(r"%\d+|%n|\\u[0-9A-Fa-f]{4}|\\.", "", text)
    text = re.sub(r"&\w+;", "", text)
    return re.search(r"[A-Za-z\u00c0-\u024f\u4e00-\u9fff]", text) is not None


def scan(root):
    found = []
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = [d for d in dirs if d != "translations"]
            for name in sorted(files):
                if not name.endswith(".cpp"):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as handle:
                    for number, line in enumerate(handle, 1):
                        if line.lstrip().startswith("//"):
                            continue
                        for match in SHOWN.finditer(line):
                            if letters(match.group(1)):
                                found.append((rel, number, match.group(1)))
    return found


def read_allowed(path):
    allowed = set()
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            line = line.split("#", 1)[0].strip()
            if line:
                file, _, text = line.partition(": ")
                allowed.add((file, text))
    return allowed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--allowed", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                           "shown-literals-allowed.txt"))
    args = parser.parse_args()
    allowed = read_allowed(args.allowed)
    bad = [(f, n, t) for f, n, t in scan(args.root) if (f, t) not in allowed]
    for file, number, text in bad:
        print(f"{file}:{number}: shown untranslated: \"{text}\"")
    if bad:
        print(f"{len(bad)} shown literal(s) without tr(): translate them, or list one that needs none in "
              f"{os.path.relpath(args.allowed, args.root)} with its reason")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
