#!/usr/bin/env python3
"""The check of detached threads and QSaveFile over small source trees: an unlisted call is caught
with its file and line, a listed one passes, and the list only shrinks."""

import unittest

from source_trees import check_cases, run_over_tree

# Each case: its name, the files of the tree, the allowed list (None: none), the exit status and
# texts the report must hold.
CASES = [
    ("a detached temporary thread is caught",
     {"libs/a/A.cpp": "void f()\n{\n    std::thread([] { work(); }).detach();\n}\n"}, None, 1,
     ["libs/a/A.cpp:3: std::thread(...) is detached"]),
    ("a detached member thread is caught in a test too",
     {"tests/a/ATest.cpp": "void T::close()\n{\n    m_thread.detach();\n}\n"}, None, 1,
     ["tests/a/ATest.cpp:3: m_thread is detached"]),
    ("pthread_detach is caught",
     {"platform/a/A.c": "void f(pthread_t t) { pthread_detach(t); }\n"}, None, 1,
     ["platform/a/A.c:1: pthread_detach is detached"]),
    ("a joined thread passes",
     {"app/a/A.cpp": "void f()\n{\n    std::thread t(work);\n    t.join();\n}\n"}, None, 0, []),
    ("a listed detach passes",
     {"app/a/A.cpp": "void f(QImage& image) { image.detach(); }\n"},
     "detach app/a/A.cpp: image  # a picture's own pixels\n", 0, ["1 listed call"]),
    ("a detach in a comment or a literal is not read",
     {"app/a/A.cpp": "// t.detach();\n/* std::thread(f).detach(); */\nconst char* s = \"x.detach()\";\n"},
     None, 0, []),
    ("QSaveFile in the program is caught",
     {"libs/a/A.cpp": "#include <QSaveFile>\nvoid f()\n{\n    QSaveFile file(path);\n}\n"}, None, 1,
     ["libs/a/A.cpp:1: QSaveFile writes here", "libs/a/A.cpp:4: QSaveFile writes here"]),
    ("QSaveFile named in a comment passes",
     {"platform/a/A.h": "// Used like QSaveFile: open, write, commit.\n"}, None, 0, []),
    ("QSaveFile in a test is not the program's",
     {"tests/a/ATest.cpp": "QSaveFile fixture(path);\n"}, None, 0, []),
    ("an entry no longer met fails",
     {"app/a/A.cpp": ""}, "detach app/a/A.cpp: image  # gone\n", 1, ["take it off the list"]),
    ("an entry without a reason is refused",
     {"app/a/A.cpp": "void f(QImage& image) { image.detach(); }\n"}, "detach app/a/A.cpp: image\n", 2,
     ["expected"]),
]


def run_check(files, allowed):
    return run_over_tree("check-restricted-calls.py", files, "--allowed", allowed)


class CheckRestrictedCallsTest(unittest.TestCase):
    def test_cases(self):
        check_cases(self, CASES, run_check)


if __name__ == "__main__":
    unittest.main()
