#!/usr/bin/env python3
"""The log prefix check over small source trees: a bare or Chinese log line is caught, a prefixed one is not,
and a prefix that does not name the function holding the line is caught."""

import unittest

from source_trees import check_cases, run_over_tree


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
    ("a prefix may name its function with or without the class and namespaces",
     {"libs/a/A.cpp": "namespace ns {\nvoid Cls::f()\n{\n    qInfo() << \"[Cls::f] a\";\n"
                      "    qInfo() << \"[ns::Cls::f] b\";\n    qInfo() << \"[f] c\";\n}\n} // namespace ns\n"},
     None, 0, []),
    ("a prefix with a namespace the function is not in fails",
     {"libs/a/A.cpp": "namespace ns {\nvoid Cls::f()\n{\n    qInfo() << \"[other::Cls::f] d\";\n}\n"
                      "} // namespace ns\n"},
     None, 1, ["libs/a/A.cpp:4: [other::Cls::f] does not name the function it is in, ns::Cls::f"]),
    ("a prefix naming another class is named with the function it is in",
     {"app/a/A.cpp": body('qInfo() << "[A::run] ready";', 'qWarning() << "[Velmo::run] failed";')}, None, 1,
     ["app/a/A.cpp:4: [Velmo::run] does not name the function it is in, A::run"]),
    ("a prefix naming another method of the class fails",
     {"app/a/A.cpp": body('qWarning() << "[A::start] failed";')}, None, 1,
     ["app/a/A.cpp:3: [A::start] does not name the function it is in, A::run"]),
    ("each branch of a chosen message must name the function",
     {"app/a/A.cpp": body('qWarning() << (rows ? "[A::run] no rows" : "[A::removeColumns] no columns");')}, None,
     1, ["[A::removeColumns] does not name the function it is in, A::run"]),
    ("a line in a lambda belongs to the function around the lambda",
     {"app/a/A.cpp": body("connect(m_reply, &Reply::done, this, [this](int code) {",
                          '    qWarning() << "[A::run] done" << code;', "});",
                          'auto later = [] { qInfo() << "[A::onDone] stale"; };')}, None, 1,
     ["app/a/A.cpp:6: [A::onDone] does not name the function it is in, A::run"]),
    ("a constructor with an initialiser list is named by its class",
     {"app/a/A.cpp": "A::A(int x)\n    : Base(x), m_x{x}, m_list({1, 2})\n{\n    qInfo() << \"[A::A] made\";\n"
                     "    qInfo() << \"[A::init] made\";\n}\n"},
     None, 1, ["app/a/A.cpp:5: [A::init] does not name the function it is in, A::A"]),
    ("a destructor is named with its tilde",
     {"app/a/A.cpp": "A::~A()\n{\n    qInfo() << \"[A::~A] gone\";\n    qInfo() << \"[A::A] gone\";\n}\n"},
     None, 1, ["app/a/A.cpp:4: [A::A] does not name the function it is in, A::~A"]),
    ("a method defined in its class body takes the class's name",
     {"app/a/A.h": "class A : public QObject\n{\n    Q_OBJECT\npublic:\n    void run() const override\n    {\n"
                   "        qInfo() << \"[A::run] ok\";\n    }\n    struct Inner\n    {\n"
                   "        void go() noexcept { qInfo() << \"[A::go] stale\"; }\n    };\n};\n"}, None, 1,
     ["app/a/A.h:11: [A::go] does not name the function it is in, A::Inner::go"]),
    ("an operator and a trailing return type are read",
     {"app/a/A.cpp": "bool A::operator==(const A& other) const\n{\n    qInfo() << \"[A::operator==] x\";\n"
                     "    qInfo() << \"[A::operator!=] x\";\n    return true;\n}\n"
                     "auto A::size() const -> int\n{\n    qInfo() << \"[A::size] y\";\n"
                     "    qInfo() << \"[A::length] y\";\n    return 0;\n}\n"}, None, 1,
     ["app/a/A.cpp:4: [A::operator!=] does not name the function it is in, A::operator==",
      "app/a/A.cpp:10: [A::length] does not name the function it is in, A::size"]),
    ("a free helper is named alone",
     {"app/a/A.cpp": "namespace {\nvoid helper()\n{\n    qInfo() << \"[helper] ok\";\n}\n} // namespace\n\n"
                     "int main(int argc, char** argv)\n{\n    qInfo() << \"[main] start\";\n}\n"}, None, 0, []),
    ("a free helper named by the class of its file fails",
     {"app/a/A.cpp": "namespace {\nvoid helper()\n{\n    qInfo() << \"[A::helper] stale\";\n}\n} // namespace\n"},
     None, 1, ["app/a/A.cpp:4: [A::helper] does not name the function it is in, helper"]),
    ("a private implementation class may use its public class's name",
     {"app/a/A.cpp": "void APrivate::load()\n{\n    qInfo() << \"[A::load] a\";\n"
                     "    qInfo() << \"[APrivate::load] b\";\n}\n\nvoid A::Impl::save()\n{\n"
                     "    qInfo() << \"[A::save] c\";\n}\n"}, None, 0, []),
    ("a prefix filled in by arg is not read for the name",
     {"app/a/A.cpp": body('qWarning().noquote() << QStringLiteral("[%1] missing").arg(where);',
                          'qWarning().noquote() << QStringLiteral("[B::%1] gone").arg(caller);')}, None, 0, []),
    ("a line outside any function is not read for the name",
     {"app/a/A.cpp": "static const bool kRegistered = [] {\n    qInfo() << \"[Registry] registered\";\n"
                     "    return true;\n}();\n"}, None, 0, []),
    ("a function whose parameters differ by platform is read once",
     {"platform/a/A.cpp": "#ifdef Q_OS_WIN\nvoid A::run(HWND window)\n#else\nvoid A::run(int window)\n#endif\n{\n"
                          "    qInfo() << \"[A::run] ok\";\n    qInfo() << \"[A::stop] stale\";\n}\n"}, None, 1,
     ["platform/a/A.cpp:8: [A::stop] does not name the function it is in, A::run"]),
    ("a line handed to the log's writer needs its function's prefix",
     {"app/a/A.cpp": "void QtLogOutputMessage(QtMsgType type, const QMessageLogContext& context, "
                     "const QString& message);\n\n"
                     + body("QtLogOutputMessage(QtInfoMsg, QMessageLogContext(), QStringLiteral(\"[A::run] ok\"));",
                            "QtLogOutputMessage(QtInfoMsg, QMessageLogContext(), QStringLiteral(\"[main] ended\"));")},
     None, 1, ["app/a/A.cpp:6: [main] does not name the function it is in, A::run"]),
    ("a listed name passes",
     {"app/a/A.cpp": "int main()\n{\n    qInfo() << \"[Tool::main] started\";\n}\n"},
     "app/a/A.cpp: [Tool::main] in main  # the tool's own main\n", 0, []),
    ("a listed name that matches nothing fails",
     {"app/a/A.cpp": "int main()\n{\n    qInfo() << \"[main] started\";\n}\n"},
     "app/a/A.cpp: [Tool::main] in main\n", 1, ["app/a/A.cpp: [Tool::main] in main matches no log statement"]),
]


def run_check(files, allowed):
    return run_over_tree("check-log-prefix.py", files, "--allowed", allowed)


class CheckLogPrefixTest(unittest.TestCase):
    def test_cases(self):
        check_cases(self, CASES, run_check)


if __name__ == "__main__":
    unittest.main()
