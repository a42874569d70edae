"""Runs a check of the sources over a small tree of its own, for the checks' tests: the tree's
files, the check's list of exceptions, and the cases each check's test holds."""

import os
import subprocess
import sys
import tempfile

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "scripts")


def run_over_tree(script, files, list_option, list_text):
    """(exit status, report) of scripts/<script> over a tree of `files`, its list `list_text`."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as handle:
                handle.write(text)
        list_path = os.path.join(root, "list.txt")
        with open(list_path, "w", encoding="utf-8") as handle:
            handle.write(list_text or "")
        result = subprocess.run([sys.executable, os.path.join(SCRIPTS, script), "--root", root, list_option, list_path],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stdout + result.stderr


def check_cases(test, cases, run):
    """Each case (name, files, list text, exit status, texts of the report) through `run`."""
    for name, files, list_text, status, texts in cases:
        with test.subTest(name):
            code, report = run(files, list_text)
            test.assertEqual(code, status, report)
            for text in texts:
                test.assertIn(text, report)
