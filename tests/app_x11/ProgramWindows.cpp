#include "ProgramWindows.h"

#include "support/ChildProcess.h"
#include "support/X11WindowTools.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace appx11 {

using velmo::test::runChild;

void xdotool(const QStringList& args)
{
    runChild(QStringLiteral("xdotool"), args, QProcessEnvironment::systemEnvironment(), 10000);
}

QRect waitWindowTitled(const QString& title, int timeoutMs)
{
    QString id;
    const bool shown = QTest::qWaitFor(
        [&]() {
            id = runChild(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                           QLatin1Char('^') + title + QLatin1Char('$')},
                          QProcessEnvironment::systemEnvironment(), 10000)
                     .out.trimmed()
                     .section(QLatin1Char('\n'), 0, 0);
            return !id.isEmpty();
        },
        timeoutMs);
    return shown ? velmo::test::xwininfoGeometry(id) : QRect();
}

int scaled(double logical)
{
    return int(logical * QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0);
}

QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

QList<XWindow> viewableProgramWindows(bool anyTitle)
{
    const auto tree =
        runChild(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    static const QRegularExpression velmoTitled(
        QStringLiteral(
            R"(^\s*(0x[0-9a-f]+) "Velmo": \("Velmo" "Velmo"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+))"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression anyTitled(
        QStringLiteral(
            R"(^\s*(0x[0-9a-f]+) (?:"[^"\n]*"|\(has no name\)): \("Velmo" "Velmo"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+))"),
        QRegularExpression::MultilineOption);
    const QRegularExpression& line = anyTitle ? anyTitled : velmoTitled;
    QList<XWindow> windows;
    auto it = line.globalMatch(tree.out);
    while (it.hasNext()) {
        const auto m = it.next();
        const auto info = runChild(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m.captured(1)});
        if (!info.out.contains(QLatin1String("Map State: IsViewable"))) {
            continue;
        }
        windows.append({m.captured(1), QRect(m.captured(4).toInt(), m.captured(5).toInt(),
                                             m.captured(2).toInt(), m.captured(3).toInt())});
    }
    return windows;
}

std::optional<XWindow> ballWindow()
{
    const int side = scaled(104);
    for (const XWindow& w : viewableProgramWindows()) {
        if (w.geometry.size() == QSize(side, side)) {
            return w;
        }
    }
    return std::nullopt;
}

} // namespace appx11
