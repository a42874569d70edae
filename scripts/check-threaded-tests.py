#!/usr/bin/env python3
"""Lists the test programs whose code starts threads and checks that `make test-tsan` runs each.

A program starts threads when it, or a library of the build it loads (its DT_NEEDED entries found
in the build's bin/, followed through theirs), calls what makes a thread: std::thread,
QThread::start, QThreadPool::start or tryStart (QtConcurrent goes through it), pthread_create.
The programs are those ctest runs in the build folder; the ThreadSanitizer run's selection is the
options the Makefile's test-tsan recipe hands ctest (-R, -E, -L, -LE, -I, -U and their long forms),
asked of ctest in the same folder. A threaded program the selection leaves out is reported: a new
one is in the run unless that selection drops it.

Usage: check-threaded-tests.py --build DIR [--makefile FILE] [--list]
Exit status 0 when the run covers every threaded program, 1 when it leaves one out, 2 when the
build or the recipe cannot be read.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys

THREAD_STARTS = re.compile(r"_ZNSt6thread15_M_start_thread|_ZN7QThread5start|_ZN11QThreadPool5start|"
                           r"_ZN11QThreadPool8tryStart|^pthread_create(@|$)")
NEEDED = re.compile(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]")
SELECTION = {"-R", "--tests-regex", "-E", "--exclude-regex", "-L", "--label-regex", "-LE",
             "--label-exclude", "-I", "--tests-information", "-U", "--union"}
FLAGS = {"-U", "--union"}


def ctest_programs(build, selection):
    """The programs of the tests ctest runs in `build` with the selection options given."""
    result = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"] + selection,
                            capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise ValueError(f"ctest cannot list the tests of {build}: {result.stderr.strip()}")
    build = os.path.abspath(build)
    programs = set()
    for test in json.loads(result.stdout).get("tests", []):
        command = test.get("command") or []
        if command and os.path.abspath(command[0]).startswith(build + os.sep):
            programs.add(os.path.abspath(command[0]))
    return programs


def undefined_symbols(path):
    result = subprocess.run(["nm", "-D", "--undefined-only", path], capture_output=True, text=True, check=False)
    return [line.split()[-1] for line in result.stdout.splitlines() if line.split()]


def needed(path):
    result = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=False)
    return NEEDED.findall(result.stdout)


def starts_threads(path, libraries, seen=None):
    """Whether the file or a library of the build it loads calls a thread start."""
    seen = set() if seen is None else seen
    if path in seen:
        return False
    seen.add(path)
    if any(THREAD_STARTS.search(symbol) for symbol in undefined_symbols(path)):
        return True
    for name in needed(path):
        library = os.path.join(libraries, name)
        if os.path.isfile(library) and starts_threads(library, libraries, seen):
            return True
    return False


def tsan_selection(makefile):
    """The ctest selection options of the Makefile's test-tsan recipe."""
    with open(makefile, encoding="utf-8") as handle:
        text = handle.read().replace("\\\n", " ")
    recipe = re.search(r"^test-tsan:.*?\n((?:\t.*\n?)+)", text, re.M)
    if not recipe:
        raise ValueError(f"{makefile} has no test-tsan target")
    selection = []
    for line in recipe.group(1).splitlines():
        if "ctest" not in line:
            continue
        words = shlex.split(line.replace("$$", "$"), posix=True)
        after = words[words.index("ctest") + 1:] if "ctest" in words else []
        i = 0
        while i < len(after):
            word = after[i]
            option, equals, value = word.partition("=")
            if option in SELECTION:
                if option in FLAGS:
                    selection.append(option)
                elif equals:
                    selection += [option, value]
                elif i + 1 < len(after):
                    selection += [option, after[i + 1]]
                    i += 1
            i += 1
    return selection


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--makefile", default=os.path.join(os.path.dirname(__file__), os.pardir, "Makefile"))
    parser.add_argument("--list", action="store_true", help="print every threaded program")
    args = parser.parse_args()
    try:
        everything = ctest_programs(args.build, [])
        run = ctest_programs(args.build, tsan_selection(args.makefile))
    except (OSError, ValueError) as error:
        print(f"check-threaded-tests: {error}", file=sys.stderr)
        return 2
    libraries = os.path.join(os.path.abspath(args.build), "bin")
    threaded = sorted(p for p in everything if starts_threads(p, libraries))
    missed = [p for p in threaded if p not in run]
    if args.list:
        for program in threaded:
            print(os.path.relpath(program, os.path.abspath(args.build)))
    for program in missed:
        print(f"{os.path.basename(program)} starts threads but make test-tsan leaves it out", file=sys.stderr)
    if missed:
        return 1
    print(f"check-threaded-tests: {len(threaded)} of {len(everything)} test programs start threads, "
          f"all run by make test-tsan")
    return 0


if __name__ == "__main__":
    sys.exit(main())
