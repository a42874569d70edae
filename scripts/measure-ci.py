#!/usr/bin/env python3
"""Times CI as a new machine would run it: a fresh clone of a revision, `.ci/run` pinned to a
few cores with JOBS set to match, and (unless --warm) an empty ccache folder. Prints the time of
each phase (install, configure, build, tests), the slowest build steps from .ninja_log and the
slowest tests from ctest's cost data.

    scripts/measure-ci.py                      # HEAD, cores 0,1, cold cache
    scripts/measure-ci.py --cores 0-7 --warm   # the developer's own cache
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PHASES = [  # (name, pattern of the first output line of the phase)
    ("install", re.compile(r"^\[install-deps\]|^\./scripts/install-deps\.sh")),
    ("configure", re.compile(r"^cmake -S ")),
    ("build", re.compile(r"^cmake --build ")),
    ("tests", re.compile(r"ctest --test-dir ")),
]


def fmt(seconds):
    return "%dm%04.1fs" % (seconds // 60, seconds % 60)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("rev", nargs="?", default="HEAD")
    ap.add_argument("--cores", default="0,1", help="taskset CPU list")
    ap.add_argument("--jobs", type=int, default=0, help="JOBS (default: number of cores)")
    ap.add_argument("--warm", action="store_true", help="use the normal ccache folder")
    ap.add_argument("--keep", action="store_true", help="keep the clone")
    ap.add_argument("--top", type=int, default=15)
    args = ap.parse_args()

    repo = subprocess.check_output(["git", "rev-parse", "--show-toplevel"], text=True).strip()
    rev = subprocess.check_output(["git", "-C", repo, "rev-parse", args.rev], text=True).strip()
    cores = 0
    for part in args.cores.split(","):
        a, _, b = part.partition("-")
        cores += (int(b) - int(a) + 1) if b else 1
    jobs = args.jobs or cores

    work = tempfile.mkdtemp(prefix="velmo-ci-")
    clone = os.path.join(work, "velmo")
    subprocess.check_call(["git", "clone", "-q", repo, clone])
    subprocess.check_call(["git", "-C", clone, "checkout", "-q", rev])
    # CI reads shared/ beside the clone; give it the same neighbour.
    shared = os.path.join(os.path.dirname(repo), "shared")
    if os.path.isdir(shared):
        os.symlink(shared, os.path.join(work, "shared"))

    env = dict(os.environ, CI="true", JOBS=str(jobs))
    if not args.warm:
        env["CCACHE_DIR"] = os.path.join(work, "ccache")
    print("[measure-ci] %s on cores %s, JOBS=%d, %s ccache" % (rev[:10], args.cores, jobs,
          "warm" if args.warm else "empty"), flush=True)

    marks = {}
    start = time.monotonic()
    log_path = os.path.join(work, "ci.log")
    with open(log_path, "w") as log:
        proc = subprocess.Popen(["taskset", "-c", args.cores, "bash", ".ci/run"], cwd=clone, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                stdin=subprocess.DEVNULL)
        for line in proc.stdout:
            log.write(line)
            for name, pat in PHASES:
                if name not in marks and pat.search(line):
                    marks[name] = time.monotonic() - start
        rc = proc.wait()
    total = time.monotonic() - start

    print("[measure-ci] exit %d, total %s (log: %s)" % (rc, fmt(total), log_path))
    names = [n for n, _ in PHASES if n in marks]
    for i, n in enumerate(names):
        end = marks[names[i + 1]] if i + 1 < len(names) else total
        print("  %-10s %s" % (n, fmt(end - marks[n])))

    ninja_log = os.path.join(clone, "build", ".ninja_log")
    if os.path.exists(ninja_log):
        steps = []
        for line in open(ninja_log):
            if line.startswith("#"):
                continue
            f = line.rstrip("\n").split("\t")
            if len(f) >= 4:
                steps.append((int(f[1]) - int(f[0]), f[3]))
        steps.sort(reverse=True)
        busy = sum(s for s, _ in steps) / 1000.0
        print("slowest build steps (%d steps, %s of work):" % (len(steps), fmt(busy)))
        for ms, target in steps[: args.top]:
            print("  %7.1fs  %s" % (ms / 1000.0, target))

    cost = os.path.join(clone, "build", "Testing", "Temporary", "CTestCostData.txt")
    if os.path.exists(cost):
        tests = []
        for line in open(cost):
            f = line.split()
            if len(f) == 3 and f[0] != "---":
                tests.append((float(f[2]), f[0]))
        tests.sort(reverse=True)
        print("slowest tests (%d, %s summed):" % (len(tests), fmt(sum(t for t, _ in tests))))
        for t, name in tests[: args.top]:
            print("  %7.1fs  %s" % (t, name))

    if not args.keep and rc == 0:
        shutil.rmtree(work, ignore_errors=True)
    return rc


if __name__ == "__main__":
    sys.exit(main())
