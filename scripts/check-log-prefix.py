#!/usr/bin/env python3
"""Finds log lines that do not name the function writing them, or that are not in English.

A Qt log statement (qDebug, qInfo, qWarning, qCritical, qFatal and their qC... forms, streamed
with << or printf-like, with .noquote()/.nospace(), split over lines or not) must begin its
message with a literal "[Class::method]" or "[function]" prefix ("[%1]" filled in by .arg() counts),
so that a line of a user's log leads back to its source; a message chosen by a condition must
begin so in each branch. No literal the statement logs may hold Chinese, Japanese or full-width
text. Each statement that breaks either rule is reported with its file and line.

A helper that logs a text handed to it, its prefix included, cannot start with a literal: it is
listed beside this script (log-prefix-allowed.txt) as "<file>: <expression>", the expression its
message begins with (or the object whose members it logs), with its reason. An entry that no
longer matches any statement is reported too, so that the list only shrinks.

Usage: check-log-prefix.py [--root DIR] [--allowed FILE]
Exit status 0 when every log statement is prefixed and in English or allowed, 1 otherwise.
"""

import argparse
import os
import re
import sys

FOLDERS = ("app", "libs", "platform")
LOGGER = re.compile(r"qC?(?:Debug|Info|Warning|Critical|Fatal)$")
MODIFIERS = {"noquote", "nospace", "quote", "space", "maybeSpace", "maybeQuote", "resetFormat", "verbosity"}
# Calls a literal may be wrapped in and still be the start of the message.
WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString", "QByteArray", "QByteArrayLiteral",
            "fromUtf8", "fromLatin1", "tr", "translate", "QObject", "QCoreApplication", "u8"}
PREFIX = re.compile(r"\[[^\]\s][^\]]*\]")
CJK = re.compile("[\u4e00-\u9fff\u3000-\u303f\uff00-\uffef]")
ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})")
TOKEN = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|[uUL])?R"(?P<delim>[^()\\\s]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<string>(?:u8|[uUL])?"(?P<body>(?:[^"\\\n]|\\.)*)")
  | (?P<char>(?:u8|[uUL])?'(?:[^'\\\n]|\\.)*')
  | (?P<name>[A-Za-z_]\w*)
  | (?P<number>\.?\d[\w.']*)
  | (?P<op><<|::|->|\S)
  | \s+
""", re.S | re.X)
OPEN, CLOSE = "([{", ")]}"


class Token:
    __slots__ = ("kind", "value", "start", "end")

    def __init__(self, kind, value, start, end):
        self.kind, self.value, self.start, self.end = kind, value, start, end

    def op(self, *values):
        return self.kind == "op" and self.value in values


def tokens(text):
    """The code of `text` as tokens, comments left out; a literal's value is its text between the quotes."""
    found = []
    for match in TOKEN.finditer(text):
        kind = match.lastgroup
        if kind is None or kind == "comment":
            continue
        if kind == "raw":
            found.append(Token("string", match.group("rawbody"), match.start(), match.end()))
        elif kind == "string":
            found.append(Token("string", match.group("body"), match.start(), match.end()))
        else:
            found.append(Token(kind, match.group(kind), match.start(), match.end()))
    return found


def group_end(toks, i):
    """The index after the bracketed group that opens at toks[i]."""
    depth = 0
    while i < len(toks):
        if toks[i].op(*OPEN):
            depth += 1
        elif toks[i].op(*CLOSE):
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def top_level(toks, start, end, *stops):
    """The index of the first of `stops` outside brackets in toks[start:end], or where the span ends."""
    depth = 0
    for i in range(start, end):
        if toks[i].op(*OPEN):
            depth += 1
        elif toks[i].op(*CLOSE):
            if depth == 0:
                return i
            depth -= 1
        elif depth == 0 and toks[i].op(*stops):
            return i
    return end


def leading_literals(toks, start, end):
    """The literals a message piece may begin with: one, one per branch of a condition, or none."""
    if start < end and toks[start].op("(") and group_end(toks, start) == end:
        inner_start, inner_end = start + 1, end - 1
        question = top_level(toks, inner_start, inner_end, "?")
        if question < inner_end:
            colon = top_level(toks, question + 1, inner_end, ":")
            if colon < inner_end:
                first = leading_literals(toks, question + 1, colon)
                second = leading_literals(toks, colon + 1, inner_end)
                return first + second if first and second else []
        return leading_literals(toks, inner_start, inner_end)
    i = start
    while i < end and (toks[i].kind == "name" and toks[i].value in WRAPPERS or toks[i].op("::", "(")):
        i += 1
    text = None
    while i < end and toks[i].kind == "string":
        text = (text or "") + toks[i].value
        i += 1
    return [] if text is None else [text]


def has_cjk(text):
    return CJK.search(text) is not None or any(CJK.match(chr(int(code, 16))) for code in ESCAPE.findall(text))


def statements(text):
    """(offset, expression, literals, whole) for each log statement of a source text.

    `expression` is the source of what the message begins with, `literals` the literals it may
    begin with (empty when it begins with no literal), `whole` every literal of the statement.
    """
    toks = tokens(text)
    found = []
    for i, tok in enumerate(toks):
        if tok.kind != "name" or not LOGGER.match(tok.value) or i + 1 >= len(toks) or not toks[i + 1].op("("):
            continue
        if i > 0 and toks[i - 1].op(".", "->", "::"):
            continue
        close = group_end(toks, i + 1)
        args = []
        arg = i + 2
        while arg < close - 1:
            comma = top_level(toks, arg, close - 1, ",")
            args.append((arg, comma))
            arg = comma + 1
        if tok.value.startswith("qC"):
            args = args[1:]
        j = close
        if args:
            piece = args[0]
            end = close
        else:
            # A logger chosen by a condition: the message follows the parenthesis around it.
            if j < len(toks) and toks[j].op(":", ")"):
                j = top_level(toks, j + 1 if toks[j].op(":") else j, len(toks), ";")
                j = j + 1 if j < len(toks) and toks[j].op(")") else j
            while j + 2 < len(toks) and toks[j].op(".") and toks[j + 1].value in MODIFIERS and toks[j + 2].op("("):
                j = group_end(toks, j + 2)
            end = top_level(toks, j, len(toks), ";")
            if j < end and toks[j].op("<<"):
                piece = (j + 1, top_level(toks, j + 1, end, "<<"))
            else:
                piece = (close, close)
        first, last = piece
        expression = " ".join(text[toks[first].start:toks[last - 1].end].split()) if first < last else ""
        whole = [t.value for t in toks[i:end] if t.kind == "string"]
        found.append((tok.start, expression, leading_literals(toks, first, last), whole))
    return found


def scan(root):
    """(file, line, expression, problem) for each log statement under `root` that breaks a rule."""
    found = []
    for folder in FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as handle:
                    text = handle.read()
                for offset, expression, literals, whole in statements(text):
                    line = text.count("\n", 0, offset) + 1
                    if not literals:
                        found.append((rel, line, expression, f"message does not begin with a literal: {expression}"))
                    else:
                        for literal in literals:
                            if not PREFIX.match(literal):
                                found.append((rel, line, expression, f"no [Class::method] prefix: \"{literal}\""))
                    for literal in whole:
                        if has_cjk(literal):
                            found.append((rel, line, None, f"not in English: \"{literal}\""))
    return found


def read_allowed(path):
    allowed = []
    if not os.path.isfile(path):
        return allowed
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            line = line.split("#", 1)[0].strip()
            if line:
                file, _, expression = line.partition(": ")
                allowed.append((file, expression.strip()))
    return allowed


def is_allowed(entry, file, expression):
    return entry[0] == file and (expression == entry[1] or expression.startswith((entry[1] + ".", entry[1] + "->")))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--allowed", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                           "log-prefix-allowed.txt"))
    args = parser.parse_args()
    allowed = read_allowed(args.allowed)
    used = set()
    bad = []
    for file, number, expression, problem in scan(args.root):
        entries = [e for e in allowed if expression is not None and is_allowed(e, file, expression)]
        used.update(entries)
        if not entries:
            bad.append((file, number, problem))
    for file, number, problem in bad:
        print(f"{file}:{number}: {problem}")
    stale = [e for e in allowed if e not in used]
    for file, expression in stale:
        print(f"{os.path.relpath(args.allowed, args.root)}: {file}: {expression} matches no log statement: "
              f"take it off the list")
    if bad:
        print(f"{len(bad)} log statement(s) without their [Class::method] prefix or not in English: give each the "
              f"prefix of the function it is in, in English, or list a helper that logs a prefixed text it is "
              f"handed in {os.path.relpath(args.allowed, args.root)} with its reason")
    return 1 if bad or stale else 0


if __name__ == "__main__":
    sys.exit(main())
