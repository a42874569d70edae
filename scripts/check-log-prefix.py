#!/usr/bin/env python3
"""Finds log lines that do not name the function writing them, or that are not in English.

A Qt log statement (qDebug, qInfo, qWarning, qCritical, qFatal and their qC... forms, streamed
with << or printf-like, with .noquote()/.nospace(), split over lines or not), or a line handed to
the log's writer QtLogOutputMessage, must begin its message with a literal "[Class::method]" or
"[function]" prefix ("[%1]" filled in by .arg() counts), so that a line of a user's log leads back
to its source; a message chosen by a condition must begin so in each branch. No literal the
statement logs may hold Chinese, Japanese or full-width text. Each statement that breaks a rule
is reported with its file and line.

A literal prefix must also name the function whose body holds the statement, so that it does not
send the reader to code that was renamed or moved: "[P]" names the function f when P's last part
is f's own name and P's other parts, if any, are the last parts of what f is a member of. For
ns::Cls::f "[f]", "[Cls::f]" and "[ns::Cls::f]" are right; a free function, in a namespace or not,
is "[f]" (main is "[main]"), never "[File::f]" nor the class of its file; a method defined in its
class's body is that class's; a destructor is "[Cls::~Cls]", an operator "[Cls::operator==]". A
private implementation class (ClsPrivate, ClsImpl, Cls::Private, Cls::Impl, Cls::Data) may log
with its public class's name, "[Cls::f]". A statement in a lambda belongs to the function around
the lambda; one outside any function body (a static initialiser) and a prefix filled in by .arg()
("[%1]") are not read for the name. Functions are found from the tokens: the name before the
parameter list whose closing parenthesis is followed by the body, after qualifiers (const,
noexcept, override, a trailing return type) or a constructor's initialiser list; preprocessor
lines are left out.

A helper that logs a text handed to it, its prefix included, cannot start with a literal: it is
listed beside this script (log-prefix-allowed.txt) as "<file>: <expression>", the expression its
message begins with (or the object whose members it logs), with its reason. A prefix that names
another function on purpose is listed as "<file>: [P] in <function>", the function as this check
names it in its report. An entry that no longer matches any statement is reported too, so that
the list only shrinks.

Usage: check-log-prefix.py [--root DIR] [--allowed FILE]
Exit status 0 when every log statement is prefixed with the name of its function and in English,
or allowed, 1 otherwise.
"""

import argparse
import os
import re
import sys

FOLDERS = ("app", "libs", "platform")
LOGGER = re.compile(r"qC?(?:Debug|Info|Warning|Critical|Fatal)$")
# The program's own log writer, called where Qt's handler cannot be, and its arguments before the message.
WRITERS = {"QtLogOutputMessage": 2}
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
# An allowed prefix that names another function than the one it is in: "[P] in ns::Cls::f".
NAME_ENTRY = re.compile(r"(\[[^\]]*\]) in (\S+)$")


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


# Words that may stand between a parameter list and the body (noexcept and throw may take a group).
TAIL_WORDS = {"const", "volatile", "noexcept", "override", "final", "mutable", "throw", "__attribute__"}
NOT_NAMES = {"if", "while", "for", "switch", "return", "sizeof", "decltype", "alignas", "alignof", "noexcept",
             "throw", "static_assert", "__attribute__", "__declspec", "catch", "void", "int", "bool", "char",
             "auto", "typeid", "new", "delete", "operator"}
CLASS_KEYS = {"class", "struct", "union"}
# A private implementation class may log with its public class's name.
PRIVATE = re.compile(r"(\w+?)(?:Private|Impl)$")
PRIVATE_NESTED = {"Private", "Impl", "Data"}


def directives(text, toks):
    """Whether each token stands on a preprocessor line (a continued one included)."""
    inside = [False] * len(toks)
    end = -1
    for i, tok in enumerate(toks):
        if tok.start >= end and tok.op("#") and not text[text.rfind("\n", 0, tok.start) + 1:tok.start].strip():
            end = tok.start
            while True:
                end = text.find("\n", end)
                if end < 0:
                    end = len(text)
                    break
                if text[end - 1] != "\\":
                    break
                end += 1
        inside[i] = tok.start < end
    return inside


def angle_open(toks, j, lo):
    """The index of the < that opens the template arguments closing at toks[j], a >."""
    depth = 0
    while j >= lo:
        depth += toks[j].op(">") - toks[j].op("<")
        if depth == 0:
            return j
        j -= 1
    return lo


def name_before(toks, lo, i):
    """(qualifiers, name) of the function whose parameter list opens at toks[i], or None."""
    j = i - 1
    if j < lo:
        return None
    if j - 2 >= lo and toks[j - 2].value == "operator" and (toks[j - 1].op("(") and toks[j].op(")") or
                                                           toks[j - 1].op("[") and toks[j].op("]")):
        name, first = "operator" + toks[j - 1].value + toks[j].value, j - 2
    elif toks[j].kind == "op":
        ops = []
        while j >= lo and toks[j].kind == "op" and not toks[j].op(*OPEN, *CLOSE, "::", ",", ";") and len(ops) < 3:
            ops.insert(0, toks[j].value)
            j -= 1
        if not ops or j < lo or toks[j].value != "operator":
            return None
        name, first = "operator" + "".join(ops), j
    elif toks[j].kind != "name":
        return None
    elif j > lo and toks[j - 1].value == "operator":
        name, first = "operator " + toks[j].value, j - 1
    elif toks[j].value in NOT_NAMES:
        return None
    elif j > lo and toks[j - 1].op("~"):
        name, first = "~" + toks[j].value, j - 1
    else:
        name, first = toks[j].value, j
    qualifiers = []
    while first - 2 >= lo and toks[first - 1].op("::"):
        q = first - 2
        if toks[q].op(">"):
            q = angle_open(toks, q, lo) - 1
        if q < lo or toks[q].kind != "name":
            break
        qualifiers.insert(0, toks[q].value)
        first = q
    return qualifiers, name


def initialisers(toks, i, end):
    """'body' when toks[i:end] is a whole constructor initialiser list, 'open' when braces at `end`
    open its last member's value, None when it is none."""
    while True:
        start = i
        while i < end and (toks[i].kind == "name" or toks[i].op("::")):
            i += 1
            if i < end and toks[i].op("<"):
                depth = 0
                while i < end:
                    depth += toks[i].op("<") - toks[i].op(">")
                    i += 1
                    if depth == 0:
                        break
        if i == start:
            return None
        if i >= end:
            return "open"
        if not toks[i].op("(", "{"):
            return None
        i = group_end(toks, i)
        while i < end and toks[i].op("."):
            i += 1
        if i >= end:
            return "body"
        if not toks[i].op(","):
            return None
        i += 1


def function_tail(toks, i, end):
    """'body' when toks[i:end] may stand between a parameter list and the body, 'open' when braces
    at `end` open a member's value in an initialiser list, None otherwise."""
    while i < end:
        tok = toks[i]
        if tok.kind == "name" and (tok.value in TAIL_WORDS or tok.value.startswith("Q_DECL_")):
            i += 1
            if i < end and toks[i].op("(") and tok.value != "const":
                i = group_end(toks, i)
        elif tok.op("&"):
            i += 1
        elif tok.op("->"):
            return "body"
        elif tok.op(":"):
            return initialisers(toks, i + 1, end)
        else:
            return None
    return "body"


def classify(toks, lo, end):
    """What the braces opening at toks[end] hold, read from the tokens before them, toks[lo:end]:
    ("function", qualifiers, name), ("open",) for a member's value in an initialiser list,
    ("class", name), ("namespace", names) or ("data",)."""
    angle = 0
    i = lo
    while i < end:
        tok = toks[i]
        if tok.op("(", "[", "{"):
            i = group_end(toks, i)
            continue
        if tok.op("<"):
            angle += 1
        elif tok.op(">") and angle:
            angle -= 1
        elif tok.kind == "name" and tok.value in CLASS_KEYS and not angle:
            if i > lo and toks[i - 1].value == "enum":
                return ("data",)
            names = []
            j = i + 1
            while j < end and not toks[j].op(":", "<", "{"):
                if toks[j].kind == "name" and toks[j].value != "final":
                    names.append(toks[j].value)
                j += 1
            return ("class", names[-1] if names else None)
        elif tok.kind == "name" and tok.value == "namespace":
            return ("namespace", [t.value for t in toks[i + 1:end] if t.kind == "name"])
        elif tok.kind == "name" and tok.value == "extern" and i + 1 < end and toks[i + 1].kind == "string" \
                and i + 2 == end:
            return ("namespace", [])
        i += 1
    i = lo
    while i < end:
        tok = toks[i]
        if tok.op("("):
            close = group_end(toks, i)
            head = name_before(toks, lo, i)
            if head:
                tail = function_tail(toks, close, end)
                if tail == "open":
                    return ("open",)
                if tail == "body":
                    return ("function",) + head
            i = close
        elif tok.op("[", "{"):
            i = group_end(toks, i)
        elif tok.op("=") and not (i > lo and (toks[i - 1].value == "operator" or toks[i - 1].kind == "op")):
            return ("data",)
        else:
            i += 1
    return ("data",)


def functions(text, toks):
    """(start, end, qualification, name, owner) for each function body of a source text, by offsets;
    `qualification` holds the namespaces and classes the function is a member of, outermost first,
    `owner` its class (the last qualifier it is defined with, or the class around it), or None."""
    skip = directives(text, toks)
    code = [i for i in range(len(toks)) if not skip[i]]
    seq = [toks[i] for i in code]
    found = []

    def walk(i, scope, owner):
        head = i
        while i < len(seq):
            tok = seq[i]
            if tok.op("}"):
                return i + 1
            if tok.op(";"):
                i += 1
                head = i
            elif tok.op("(", "["):
                i = group_end(seq, i)
            elif tok.op("{"):
                kind = classify(seq, head, i)
                if kind[0] == "open":
                    i = group_end(seq, i)
                    continue
                if kind[0] == "function":
                    close = group_end(seq, i)
                    start = seq[head].start
                    found.append((start, seq[close - 1].end, scope + kind[1], kind[2],
                                  kind[1][-1] if kind[1] else owner))
                    i = close
                elif kind[0] == "class":
                    i = walk(i + 1, scope + ([kind[1]] if kind[1] else []), kind[1])
                elif kind[0] == "namespace":
                    i = walk(i + 1, scope + kind[1], None)
                else:
                    i = group_end(seq, i)
                head = i
            elif tok.op(":") and i > head and seq[i - 1].value in ("public", "protected", "private", "signals",
                                                                     "slots", "Q_SIGNALS", "Q_SLOTS"):
                i += 1
                head = i
            else:
                i += 1
        return i

    i = 0
    while i < len(seq):
        i = walk(i, [], None)
    return found


def names_function(prefix, qualification, name):
    """Whether a prefix "[P]" names the function `name` of `qualification`: P's last part is the
    name and its other parts, if any, the last parts of the qualification."""
    inner = prefix[1:-1]
    if "%" in inner:
        return True
    parts = ["".join(part.split()) for part in inner.split("::")]
    if parts[-1] != "".join(name.split()):
        return False
    owner = parts[:-1]
    if not owner:
        return True
    readings = [qualification]
    if qualification:
        public = PRIVATE.match(qualification[-1])
        if public:
            readings.append(qualification[:-1] + [public.group(1)])
        if qualification[-1] in PRIVATE_NESTED and len(qualification) > 1:
            readings.append(qualification[:-1])
    return any(reading[len(reading) - len(owner):] == owner for reading in readings if len(reading) >= len(owner))


def statements(text):
    """(offset, expression, literals, whole, function) for each log statement of a source text.

    `expression` is the source of what the message begins with, `literals` the literals it may
    begin with (empty when it begins with no literal), `whole` every literal of the statement,
    `function` the (qualification, name) of the function whose body holds it, or None.
    """
    toks = tokens(text)
    bodies = functions(text, toks)
    found = []
    for i, tok in enumerate(toks):
        if tok.kind != "name" or not (LOGGER.match(tok.value) or tok.value in WRITERS) or i + 1 >= len(toks) \
                or not toks[i + 1].op("("):
            continue
        if i > 0 and (toks[i - 1].op(".", "->", "::") or tok.value in WRITERS and toks[i - 1].kind == "name"):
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
        elif tok.value in WRITERS:
            args = args[WRITERS[tok.value]:]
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
        function = next(((q, n) for start, stop, q, n, _ in bodies if start <= tok.start < stop), None)
        found.append((tok.start, expression, leading_literals(toks, first, last), whole, function))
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
                for offset, expression, literals, whole, function in statements(text):
                    line = text.count("\n", 0, offset) + 1
                    if not literals:
                        found.append((rel, line, expression, f"message does not begin with a literal: {expression}"))
                    for literal in literals:
                        prefix = PREFIX.match(literal)
                        if not prefix:
                            found.append((rel, line, expression, f"no [Class::method] prefix: \"{literal}\""))
                        elif function and not names_function(prefix.group(0), *function):
                            qualified = "::".join(function[0] + [function[1]])
                            found.append((rel, line, (prefix.group(0), qualified),
                                          f"{prefix.group(0)} does not name the function it is in, {qualified}"))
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
                mismatch = NAME_ENTRY.match(expression.strip())
                allowed.append((file, mismatch.groups() if mismatch else expression.strip()))
    return allowed


def is_allowed(entry, file, expression):
    if isinstance(entry[1], tuple) or isinstance(expression, tuple):
        return entry == (file, expression)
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
        expression = " in ".join(expression) if isinstance(expression, tuple) else expression
        print(f"{os.path.relpath(args.allowed, args.root)}: {file}: {expression} matches no log statement: "
              f"take it off the list")
    if bad:
        print(f"{len(bad)} log statement(s) without the [Class::method] prefix of their function or not in "
              f"English: give each the prefix of the function it is in, in English, or list a helper that logs a "
              f"prefixed text it is handed, or a prefix that names another function on purpose, in "
              f"{os.path.relpath(args.allowed, args.root)} with its reason")
    return 1 if bad or stale else 0


if __name__ == "__main__":
    sys.exit(main())
