// What the tests and the scripts that drive the program may not do, read from their text: a step
// that can wait for an event that never comes waits out its bound on the passing path, and the
// suite pays for it on every run.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The places (file:line) in `text` that move the pointer with xdotool's `--sync`: xdotool waits
// for ever for a move to where the pointer already is. The option follows the command in the
// same call (C++, Python or shell), before the call's end.
QStringList syncedPointerMoves(const QString& path, const QString& text)
{
    QStringList found;
    static const QRegularExpression command(QStringLiteral("\\bmousemove\\b"));
    for (auto it = command.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString rest = text.mid(m.capturedEnd(), 120);
        const int end = rest.indexOf(QRegularExpression(QStringLiteral("[;}\\n]\\s*\\n|;|\\}|\\bclick\\b|\\bmousedown\\b")));
        if (end >= 0) {
            rest.truncate(end);
        }
        if (rest.contains(QLatin1String("--sync"))) {
            found << QStringLiteral("%1:%2").arg(path).arg(text.left(m.capturedStart()).count(QLatin1Char('\n')) + 1);
        }
    }
    return found;
}

TEST(TestSources, TheReadingFindsEachFormOfASyncedPointerMove)
{
    struct Case
    {
        const char* text;
        bool found;
    };
    const Case cases[] = {
        {"xdotool({QStringLiteral(\"mousemove\"), QStringLiteral(\"--sync\"), QString::number(x)});", true},
        {"xdotool(\n    {QStringLiteral(\"mousemove\"), QStringLiteral(\"--sync\"), QStringLiteral(\"1\")});", true},
        {"xdo({\"mousemove\", \"--sync\", QString::number(x), QString::number(y)});", true},
        {"program.display.x(\"xdotool\", \"mousemove\", \"--sync\", str(cx), str(cy))", true},
        {"xdotool mousemove --sync 10 10", true},
        {"xdotool({QStringLiteral(\"mousemove\"), QString::number(x), QString::number(y)});\n"
         "xdotool({QStringLiteral(\"windowactivate\"), QStringLiteral(\"--sync\"), id});",
         false},
        {"xdotool mousemove 10 10 click 1 && xdotool search --sync --name x", false},
        {"// Never `mousemove` with a wait: see movePointerTo.", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!syncedPointerMoves(QStringLiteral("case"), QString::fromUtf8(c.text)).isEmpty(), c.found)
            << c.text;
    }
}

TEST(TestSources, NoPointerMoveWaitsForAMoveThatNeedNotCome)
{
    const QDir root(QStringLiteral(VELMO_SOURCE_ROOT));
    QStringList found;
    int read = 0;
    for (const QString& folder : {QStringLiteral("tests"), QStringLiteral("scripts"), QStringLiteral("bench")}) {
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.py"),
                                                 QStringLiteral("*.sh")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("tests/testsources/TestSourcesTest.cpp"))) {
                continue; // the cases above
            }
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ++read;
            found << syncedPointerMoves(root.relativeFilePath(path), QString::fromUtf8(file.readAll()));
        }
    }
    EXPECT_GT(read, 100) << "the sources were not found under " << VELMO_SOURCE_ROOT;
    EXPECT_TRUE(found.isEmpty()) << "move the pointer with velmo::test::movePointerTo (a script with its "
                                    "display's point()), never with `mousemove --sync`:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
