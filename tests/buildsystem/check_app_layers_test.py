#!/usr/bin/env python3
"""The layer check of app/ over small source trees: what runs up is caught, what runs down is not."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "scripts",
                      "check-app-layers.py")

TABLE = """# Architecture
<!-- app layers: begin -->
| # | folder | what it holds |
|---|---|---|
| 1 | `app/top/` | the application |
| 2 | `app/middle/` | a subsystem |
| 3 | `app/bottom/` | helpers |
<!-- app layers: end -->
"""

# Each case: its name, the files of the tree besides the table, the known list (None: none),
# the exit status and texts the report must hold.
CASES = [
    ("downward includes pass",
     {"app/top/A.cpp": '#include "middle/B.h"\n#include "bottom/C.h"\n', "app/middle/B.h": "",
      "app/bottom/C.h": ""}, None, 0, ["2 includes between app/ folders"]),
    ("an include up is named with its file and line",
     {"app/bottom/C.cpp": '#include "bottom/C.h"\n\n#include "middle/B.h"\n', "app/bottom/C.h": "",
      "app/middle/B.h": ""}, None, 1, ["app/bottom/C.cpp:3: includes middle/B.h"]),
    ("a relative include up counts as one",
     {"app/middle/sub/D.cpp": '#include "../../top/A.h"\n', "app/top/A.h": ""}, None, 1,
     ["app/middle/sub/D.cpp:1"]),
    ("a folder's own includes and its subfolders are free",
     {"app/middle/sub/D.cpp": '#include "D.h"\n#include "middle/B.h"\n', "app/middle/sub/D.h": "",
      "app/middle/B.h": '#include "middle/sub/D.h"\n'}, None, 0, []),
    ("the program's entry may include any folder",
     {"app/Main.cpp": '#include "top/A.h"\n#include "bottom/C.h"\n', "app/top/A.h": "",
      "app/bottom/C.h": ""}, None, 0, []),
    ("a folder with sources outside the table fails",
     {"app/stray/E.cpp": "", "app/top/A.h": ""}, None, 1, ["app/stray/ holds sources"]),
    ("a listed up-include passes",
     {"app/bottom/C.cpp": '#include "top/A.h"\n', "app/top/A.h": ""},
     "# still to cut\napp/bottom/C.cpp: top/A.h\n", 0, []),
    ("an up-include not on the list still fails",
     {"app/bottom/C.cpp": '#include "top/A.h"\n#include "middle/B.h"\n', "app/top/A.h": "",
      "app/middle/B.h": ""}, "app/bottom/C.cpp: top/A.h\n", 1, ["includes middle/B.h"]),
    ("a listed include that no longer runs up fails",
     {"app/bottom/C.cpp": "", "app/top/A.h": ""}, "app/bottom/C.cpp: top/A.h\n", 1,
     ["take it off the list"]),
]


def run_check(files, known, table=TABLE):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "docs"))
        if table is not None:
            with open(os.path.join(root, "docs", "architecture.md"), "w", encoding="utf-8") as handle:
                handle.write(table)
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(text)
        known_path = os.path.join(root, "known.txt")
        with open(known_path, "w", encoding="utf-8") as handle:
            handle.write(known or "")
        result = subprocess.run([sys.executable, SCRIPT, "--root", root, "--known", known_path],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stdout + result.stderr


class CheckAppLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, files, known, status, texts in CASES:
            with self.subTest(name):
                code, report = run_check(files, known)
                self.assertEqual(code, status, report)
                for text in texts:
                    self.assertIn(text, report)

    def test_missing_table_is_unusable(self):
        code, report = run_check({"app/top/A.h": ""}, None, table="# Architecture\n")
        self.assertEqual(code, 2, report)
        self.assertIn("no table", report)


if __name__ == "__main__":
    unittest.main()
