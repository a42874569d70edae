#!/usr/bin/env python3
"""Finds calls the sources may make only where they are listed with their reason.

detach: a thread let go with detach() or pthread_detach() keeps running on whatever it holds
while its starter and the objects around it go; every thread the program and its tests start is
joined, or owned by LateThreads (platform/common), which joins it and which the quit waits for.
A detach() that is no thread's (a QImage taking its own copy of its pixels) or a thread that
provably touches nothing it does not own is listed. Read in app/, libs/, platform/, auxiliary/,
installer-ui/, tests/, bench/ and examples/.

QSaveFile: every file the program writes goes through SafeFile (platform/files), which checks
every write and syncs before it replaces the target; QSaveFile commits a file whose last write
failed. Read in app/, libs/, platform/, auxiliary/ and installer-ui/.

The list beside this script (restricted-calls-allowed.txt) holds one entry a line,
"<rule> <file>: <what>  # <reason>": for detach, what is the call's receiver as written
("mCanvas", "std::thread(...)" for a temporary, "pthread_detach"), for QSaveFile "QSaveFile".
An entry without a reason is refused, and one that no longer matches a call is reported, so that
the list only shrinks. Comments and literals are not read.

Usage: check-restricted-calls.py [--root DIR] [--allowed FILE]
Exit status 0 when every such call is listed, 1 when one is not, 2 when the list is unusable.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".cxx", ".inl")
PROGRAM = ("app", "libs", "platform", "auxiliary", "installer-ui")
RULES = {
    "detach": PROGRAM + ("tests", "bench", "examples"),
    "QSaveFile": PROGRAM,
}
# Comments and literals, blanked to spaces so that lines keep their numbers.
NOT_CODE = re.compile(r"""//[^\n]*|/\*.*?\*/|(?:u8|[uUL])?R"(?P<d>[^()\\\s]{0,16})\(.*?\)(?P=d)"|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'""",
                      re.S)
DETACH = re.compile(r"(?:\.|->)\s*detach\s*\(\s*\)")
PTHREAD_DETACH = re.compile(r"\bpthread_detach\s*\(")
SAVE_FILE = re.compile(r"\bQSaveFile\b")
MESSAGES = {
    "detach": "{what} is detached: join it or start it on LateThreads, or list it with its reason",
    "QSaveFile": "QSaveFile writes here: write through SafeFile, or list it with its reason",
}
ENTRY = re.compile(r"^(\S+)\s+(\S+):\s+(.+?)\s+#\s*(\S.*)$")


def code_of(text):
    return NOT_CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def receiver(code, end):
    """The receiver written before the '.' or '->' that ends at `end`."""
    i = end
    while i > 0 and code[i - 1].isspace():
        i -= 1
    if i > 0 and code[i - 1] == ")":
        depth = 0
        while i > 0:
            i -= 1
            depth += code[i] == ")"
            depth -= code[i] == "("
            if depth == 0:
                break
        start = i
        while start > 0 and (code[start - 1].isalnum() or code[start - 1] in "_:"):
            start -= 1
        return code[start:i].strip() + "(...)"
    start = i
    while start > 0 and (code[start - 1].isalnum() or code[start - 1] in "_:.>-[]"):
        start -= 1
    return code[start:i].strip()


def calls(rule, code):
    """(line, what) of each call of the rule in `code`."""
    found = []
    if rule == "detach":
        for match in DETACH.finditer(code):
            dot = match.start()
            found.append((code.count("\n", 0, dot) + 1, receiver(code, dot)))
        for match in PTHREAD_DETACH.finditer(code):
            found.append((code.count("\n", 0, match.start()) + 1, "pthread_detach"))
    else:
        for match in SAVE_FILE.finditer(code):
            found.append((code.count("\n", 0, match.start()) + 1, "QSaveFile"))
    return found


def read_allowed(path):
    """{(rule, file, what)} of the list at `path`; none when it does not exist."""
    allowed = set()
    if not path or not os.path.isfile(path):
        return allowed
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            match = ENTRY.match(line.strip())
            if not match or match.group(1) not in RULES:
                raise ValueError(f"{path}:{number}: expected '<rule> <file>: <what>  # <reason>', "
                                 f"the rule one of {', '.join(sorted(RULES))}")
            allowed.add((match.group(1), match.group(2), match.group(3)))
    return allowed


def check(root, allowed=frozenset()):
    """Returns (faults, count): fault texts and the number of calls met."""
    root = os.path.abspath(root)
    unmet = set(allowed)
    faults, count = [], 0
    for rule, folders in RULES.items():
        for folder in folders:
            top = os.path.join(root, folder)
            for dirpath, dirnames, files in os.walk(top):
                dirnames.sort()
                for name in sorted(files):
                    if not name.endswith(SOURCE_SUFFIXES):
                        continue
                    path = os.path.join(dirpath, name)
                    rel = os.path.relpath(path, root).replace(os.sep, "/")
                    with open(path, encoding="utf-8", errors="replace") as handle:
                        code = code_of(handle.read())
                    for line, what in calls(rule, code):
                        count += 1
                        entry = (rule, rel, what)
                        if entry in allowed:
                            unmet.discard(entry)
                            continue
                        faults.append(f"{rel}:{line}: {MESSAGES[rule].format(what=what)}")
    for rule, file, what in sorted(unmet):
        faults.append(f"{rule} {file}: {what} is listed but no longer met; take it off the list")
    return faults, count


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), os.pardir))
    parser.add_argument("--allowed", default=os.path.join(os.path.dirname(__file__), "restricted-calls-allowed.txt"),
                        help="the calls let through, with their reasons (default: the list beside this script)")
    args = parser.parse_args()
    try:
        faults, count = check(args.root, read_allowed(args.allowed))
    except ValueError as error:
        print(f"check-restricted-calls: {error}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-restricted-calls: {len(faults)} call(s) or entries out of place", file=sys.stderr)
        return 1
    print(f"check-restricted-calls: {count} listed call(s), each with its reason")
    return 0


if __name__ == "__main__":
    sys.exit(main())
