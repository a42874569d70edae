#!/usr/bin/python3
"""Writes cmake/VelmoStartOrder.txt: the functions of ours a start runs until it idles.

The program library is linked with its functions in this order (cmake/VelmoTargets.cmake,
velmo_link_in_start_order), so that what a start runs lies together and the rest of its code is
never mapped: the kernel maps a library's file pages in blocks of up to a large folio around
each one touched, and a start that ran about 1,000 functions spread over the program library's
4 MB of code had 3.3 MB of it resident.

The list comes from a start as a user makes it (a returning user's data, a command handed over
at once, then idle), run under valgrind's callgrind on a private Xvfb:

  scripts/make-start-order.py [--bin build/bin] [--out cmake/VelmoStartOrder.txt]

Functions renamed since the list was written are only missed (the linker ignores names it does
not find), so the list needs writing again after large changes of what a start does, not after
every change. Needs valgrind.
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IDLE_SECONDS = 5


def wait(cond, timeout, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if cond():
            return True
        time.sleep(step)
    return False


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                              stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        display = pipe.readline().strip()
    if not display:
        sys.exit("Xvfb did not start")
    return server, ":" + display


def holds_instance(env):
    run = env["XDG_RUNTIME_DIR"]
    return any(name.startswith("single-") and name.endswith(".lock") for name in os.listdir(run))


def served_start(program, env, marker, prefix=()):
    """Starts the program, hands it a command once it holds the instance; the started process."""
    first = subprocess.Popen([*prefix, program], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    if not wait(lambda: holds_instance(env), 60):
        sys.exit("the program did not start")
    subprocess.run([program, "-r", f"velmo.runSystem('touch {marker}')"], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    if not wait(lambda: os.path.exists(marker), 120):
        sys.exit("the program did not serve its first command")
    return first


def quit_program(program, env, process):
    subprocess.run([program, "-r", "velmo.quit()"], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=60)
    process.wait(timeout=120)


def executed_functions(dump, bin_dir):
    """Mangled names of the functions run in each library of `bin_dir`, in a callgrind dump."""
    objects, functions = {}, {}
    current = None
    found = collections.defaultdict(set)
    pattern = re.compile(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$")
    with open(dump, errors="replace") as lines:
        for line in lines:
            match = pattern.match(line.rstrip("\n"))
            if not match:
                continue
            kind, key, name = match.groups()
            table = objects if kind.endswith("ob") else functions
            if name:
                table[key] = name
            if kind == "ob":
                current = objects[key]
            elif kind == "fn" and current and os.path.dirname(current) == bin_dir:
                found[os.path.basename(current)].add(functions[key])
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--out", default=os.path.join(ROOT, "cmake", "VelmoStartOrder.txt"))
    args = parser.parse_args()
    bin_dir = os.path.realpath(args.bin)
    if not shutil.which("valgrind") or not shutil.which("callgrind_control"):
        sys.exit("valgrind is needed (apt-get install valgrind)")

    server, display = start_xvfb()
    root = tempfile.mkdtemp(prefix="velmo-start-order-")
    try:
        home, run = os.path.join(root, "home"), os.path.join(root, "run")
        os.makedirs(os.path.join(home, ".config"))
        os.makedirs(run, mode=0o700)
        program = os.path.join(root, "Velmo")
        shutil.copy2(os.path.join(bin_dir, "Velmo"), program)
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_RUNTIME_DIR=run, QT_QPA_PLATFORM="xcb", LD_LIBRARY_PATH=bin_dir,
                   DBUS_SESSION_BUS_ADDRESS="disabled:")
        env.pop("XDG_CURRENT_DESKTOP", None)
        # The first start writes the settings and data a returning user has.
        quit_program(program, env, served_start(program, env, os.path.join(root, "first")))
        dump = os.path.join(root, "callgrind.out")
        traced = served_start(program, env, os.path.join(root, "second"),
                              ("valgrind", "--tool=callgrind", "--demangle=no", "--dump-instr=no",
                               f"--callgrind-out-file={dump}"))
        time.sleep(IDLE_SECONDS)
        # What ran until idle, not the teardown.
        subprocess.run(["callgrind_control", "--dump=idle", str(traced.pid)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        idle_dump = dump + ".1"

        def complete():
            # callgrind ends a dump with its totals.
            try:
                with open(idle_dump, "rb") as written:
                    written.seek(max(0, os.path.getsize(idle_dump) - 200))
                    return b"\ntotals:" in written.read()
            except OSError:
                return False

        if not wait(complete, 60):
            sys.exit("callgrind wrote no dump")
        found = executed_functions(idle_dump, bin_dir)
        quit_program(program, env, traced)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(root, ignore_errors=True)

    functions = 0
    with open(args.out, "w") as out:
        for library in sorted(found):
            # Unresolved stubs have no name of their own.
            names = sorted(n for n in found[library] if not n.startswith("0x"))
            out.writelines(name + "\n" for name in names)
            functions += len(names)
    print(f"{args.out}: {functions} functions of {len(found)} libraries")


if __name__ == "__main__":
    main()
