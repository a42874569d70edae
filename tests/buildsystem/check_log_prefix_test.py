#!/usr/bin/env python3
"""The log prefix check over small source trees: a bare or Chinese log line is caught, a prefixed one is not."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "scripts",
                      "check-log-prefix.py")


def body(*lines):
    return "void A::run()\n{\n" + "".join(f"    {line}\n" for line in lines) + "}\n"


# Each case: its name, the files of the tree, the allow list (None: none), the exit status and
# texts the report must hold.
CASES = [
    ("a prefixed line passes",
     {"app/a/A.cpp": body('qWarning() << "[A::run] failed" << 3;')}, None, 0, []),
    ("a bare line is named with its file and line",
     {"app/a/A.cpp": body('qInfo() << "[A::run] ready";', 'qWarning() << "failed";')}, None, 1,
     ["app/a/A.cpp:4: no [Class::method] prefix"]),
    ("a prefixed line split over lines passes",
     {"libs/a/A.cpp": body("qWarning().noquote()", '    << QStringLiteral("[A::run] %1").arg(x);')}, None, 0, []),
    ("a bare line split over lines is named where it starts",
     {"libs/a/A.cpp": body("qCritical()", '    .nospace()', '    << "failed" << x;')}, None, 1,
     ["libs/a/A.cpp:3: no [Class::method] prefix"]),
    ("a Chinese text fails though prefixed",
     {"platform/a/A.cpp": body('qWarning() << "[A::run] 错误：图像无效";')}, None, 1,
     ["platform/a/A.cpp:3: not in English"]),
    ("a Chinese text later in the statement fails",
     {"app/a/A.cpp": body('qWarning() << "[A::run] renamed" << path << "到"', '           << target;')}, None, 1,
     ["app/a/A.cpp:3: not in English"]),
    ("a printf line needs its prefix too",
     {"app/a/A.cpp": body('qFatal("[A::run] gone %d", n);', 'qWarning("not initialized, call init() first");')},
     None, 1, ["app/a/A.cpp:4: no [Class::method] prefix"]),
    ("a categorised line is read after its category",
     {"app/a/A.cpp": body('qCDebug(lcA) << "[A::run] ready";', 'qCWarning(lcA, "failed %d", n);')}, None, 1,
     ["app/a/A.cpp:4: no [Class::method] prefix"]),
    ("a line that begins with a variable fails",
     {"app/a/A.h": "inline void run(const QString& text)\n{\n    qInfo() << text;\n}\n"}, None, 1,
     ["app/a/A.h:3: message does not begin with a literal: text"]),
    ("each branch of a chosen message needs the prefix",
     {"app/a/A.cpp": body('qWarning() << (rows ? "[A::run] no rows" : "[A::run] no columns");',
                          'qWarning() << (rows ? "[A::run] no rows" : "no columns");')}, None, 1,
     ["app/a/A.cpp:4: no [Class::method] prefix: \"no columns\""]),
    ("a logger chosen by a condition is read after its parenthesis",
     {"app/a/A.cpp": body('(asked ? qWarning() : qInfo()).noquote() << QStringLiteral("[%1] missing").arg(w);')},
     None, 0, []),
    ("a line in a comment is not read",
     {"app/a/A.cpp": body('// qWarning() << "failed";', '/* qDebug() << "失败"; */')}, None, 0, []),
    ("sources outside app, libs and platform are not read",
     {"tests/a/ATest.cpp": body('qWarning() << "failed";'), "app/a/A.cpp": ""}, None, 0, []),
    ("a listed helper passes",
     {"app/a/A.cpp": body('qWarning().noquote() << where << "failed";', 'qWarning() << m_texts.failed;')},
     "app/a/A.cpp: where  # given by its caller\napp/a/A.cpp: m_texts\n", 0, []),
    ("a listed helper still may not log Chinese",
     {"app/a/A.cpp": body('qWarning() << where << "失败";')}, "app/a/A.cpp: where\n", 1, ["not in English"]),
    ("a listed entry that matches nothing fails",
     {"app/a/A.cpp": body('qWarning() << "[A::run] failed";')}, "app/a/A.cpp: where\n", 1,
     ["take it off the list"]),
]


def run_check(files, allowed):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(text)
        allowed_path = os.path.join(root, "allowed.txt")
        with open(allowed_path, "w", encoding="utf-8") as handle:
            handle.write(allowed or "")
        result = subprocess.run([sys.executable, SCRIPT, "--root", root, "--allowed", allowed_path],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stdout + result.stderr


class CheckLogPrefixTest(unittest.TestCase):
    def test_cases(self):
        for name, files, allowed, status, texts in CASES:
            with self.subTest(name):
                code, report = run_check(files, allowed)
                self.assertEqual(code, status, report)
                for text in texts:
                    self.assertIn(text, report)


if __name__ == "__main__":
    unittest.main()
