#!/usr/bin/env python3
"""The layer check over small source trees: what runs up (platform/ to libs/ or app/, libs/ to app/,
between app/ folders) is caught, what runs down is not."""

import unittest

from source_trees import check_cases, run_over_tree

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
    ("platform including libs is caught",
     {"platform/codec/Codec.cpp": '#include "platform/kits/K.h"\n#include "utils/U.h"\n',
      "platform/kits/K.h": "", "libs/utils/U.h": ""}, None, 1,
     ["platform/codec/Codec.cpp:2: includes utils/U.h, but libs/ stands above platform/"]),
    ("platform including app is caught",
     {"platform/codec/Codec.cpp": '#include "app/top/A.h"\n', "app/top/A.h": ""}, None, 1,
     ["platform/codec/Codec.cpp:1: includes app/top/A.h, but app/ stands above platform/"]),
    ("libs including app is caught",
     {"libs/widget/W.cpp": '#include "utils/U.h"\n#include "bottom/C.h"\n', "libs/utils/U.h": "",
      "app/bottom/C.h": ""}, None, 1, ["libs/widget/W.cpp:2: includes bottom/C.h, but app/ stands above libs/"]),
    ("app over libs over platform passes",
     {"app/top/A.cpp": '#include "utils/U.h"\n#include "platform/kits/K.h"\n',
      "libs/utils/U.h": '#include "platform/kits/K.h"\n', "platform/kits/K.h": ""}, None, 0,
     ["includes of platform/ and libs/ within the tree, none up a layer"]),
    ("a listed up-include of platform passes",
     {"platform/codec/Codec.cpp": '#include "utils/U.h"\n', "libs/utils/U.h": ""},
     "platform/codec/Codec.cpp: utils/U.h\n", 0, []),
]


def run_check(files, known, table=TABLE):
    tree = dict(files)
    if table is not None:
        tree["docs/architecture.md"] = table
    return run_over_tree("check-app-layers.py", tree, "--known", known)


class CheckAppLayersTest(unittest.TestCase):
    def test_cases(self):
        check_cases(self, CASES, run_check)

    def test_missing_table_is_unusable(self):
        code, report = run_check({"app/top/A.h": ""}, None, table="# Architecture\n")
        self.assertEqual(code, 2, report)
        self.assertIn("no table", report)


if __name__ == "__main__":
    unittest.main()
