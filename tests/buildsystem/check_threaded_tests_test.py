#!/usr/bin/env python3
"""The check that make test-tsan runs every threaded test program, over a made-up build: ctest,
nm and readelf stand-ins answer for its programs and libraries, and the Makefile's recipe
selects."""

import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "scripts",
                      "check-threaded-tests.py")

# The stand-ins read the made-up build's description: each file's undefined symbols and needed
# libraries, each test's program and labels; ctest applies -L and -LE.
TOOLS = {
    "ctest": """
        import json, os, re, sys
        args = sys.argv[1:]
        build = args[args.index("--test-dir") + 1]
        tests = json.load(open(os.path.join(build, "made-up.json")))["tests"]
        def option(name):
            return args[args.index(name) + 1] if name in args else None
        include, exclude = option("-L"), option("-LE")
        chosen = [t for t in tests if (not include or any(re.search(include, l) for l in t["labels"]))
                  and not (exclude and any(re.search(exclude, l) for l in t["labels"]))]
        print(json.dumps({"tests": [{"command": [os.path.join(build, t["program"])]} for t in chosen]}))
    """,
    "nm": """
        import json, os, sys
        path = sys.argv[-1]
        build = os.path.dirname(os.path.dirname(path))
        for symbol in json.load(open(os.path.join(build, "made-up.json")))["files"][os.path.basename(path)]["undefined"]:
            print("                 U " + symbol)
    """,
    "readelf": """
        import json, os, sys
        path = sys.argv[-1]
        build = os.path.dirname(os.path.dirname(path))
        for name in json.load(open(os.path.join(build, "made-up.json")))["files"][os.path.basename(path)]["needed"]:
            print(" 0x0000000000000001 (NEEDED)             Shared library: [" + name + "]")
    """,
}

THREADS = "_ZNSt6thread15_M_start_threadESt10unique_ptrINS_6_StateESt14default_deleteIS1_EEPFvvE"
POOL = "_ZN11QThreadPool5startEP9QRunnablei"
FILES = {
    "test_direct": {"undefined": [THREADS], "needed": []},
    "test_through_library": {"undefined": ["_ZN7QObjectC2EPS_"], "needed": ["libPool.so", "libQt5Core.so.5"]},
    "libPool.so": {"undefined": [POOL], "needed": []},
    "test_plain": {"undefined": ["_ZN7QObjectC2EPS_"], "needed": ["libPlain.so"]},
    "libPlain.so": {"undefined": [], "needed": []},
}
TESTS = [
    {"program": "bin/test_direct", "labels": ["offscreen"]},
    {"program": "bin/test_through_library", "labels": ["x11"]},
    {"program": "bin/test_plain", "labels": ["offscreen"]},
]


def recipe(ctest_line):
    return "test-tsan: deps-test\n\tcmake --build $(TSAN_DIR)\n\t@rc=0; " + ctest_line + " || rc=$$?; \\\n\texit $$rc\n"


# Each case: its name, the Makefile, the exit status and texts the report must hold.
CASES = [
    ("the whole suite covers every threaded program",
     recipe("$(TSAN_ENV) ctest --test-dir $(TSAN_DIR) -j $(JOBS) --output-on-failure"), 0,
     ["2 of 3 test programs start threads"]),
    ("a program that starts threads through a library it loads is one",
     recipe("ctest --test-dir $(TSAN_DIR) -LE x11"), 1,
     ["test_through_library starts threads but make test-tsan leaves it out"]),
    ("a selection that keeps the threaded ones passes",
     recipe("ctest --test-dir $(TSAN_DIR) -E plain -L 'offscreen|x11'"), 0, ["2 of 3"]),
    ("a recipe without test-tsan cannot be read",
     "test: build\n\tctest\n", 2, ["no test-tsan target"]),
]


class CheckThreadedTestsTest(unittest.TestCase):
    def run_check(self, makefile):
        with tempfile.TemporaryDirectory() as root:
            build = os.path.join(root, "build")
            os.makedirs(os.path.join(build, "bin"))
            with open(os.path.join(build, "made-up.json"), "w", encoding="utf-8") as handle:
                json.dump({"files": FILES, "tests": TESTS}, handle)
            for name in FILES:
                open(os.path.join(build, "bin", name), "w").close()
            tools = os.path.join(root, "tools")
            os.makedirs(tools)
            for name, body in TOOLS.items():
                path = os.path.join(tools, name)
                with open(path, "w", encoding="utf-8") as handle:
                    handle.write(f"#!{sys.executable}\n" + textwrap.dedent(body))
                os.chmod(path, 0o755)
            with open(os.path.join(root, "Makefile"), "w", encoding="utf-8") as handle:
                handle.write(makefile)
            env = dict(os.environ, PATH=tools + os.pathsep + os.environ.get("PATH", ""))
            result = subprocess.run([sys.executable, SCRIPT, "--build", build, "--makefile",
                                     os.path.join(root, "Makefile")], capture_output=True, text=True,
                                    env=env, check=False)
            return result.returncode, result.stdout + result.stderr

    def test_cases(self):
        for name, makefile, status, texts in CASES:
            with self.subTest(name):
                code, report = self.run_check(makefile)
                self.assertEqual(code, status, report)
                for text in texts:
                    self.assertIn(text, report)


if __name__ == "__main__":
    unittest.main()
