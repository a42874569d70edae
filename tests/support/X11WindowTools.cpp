#include "X11WindowTools.h"

#include "ChildProcess.h"

#include <QRegularExpression>

namespace velmo::test {

QRect xwininfoGeometry(const QString& window)
{
    const QString out = runChild(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).out;
    auto value = [&](const char* label) {
        const QRegularExpression re(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return re.match(out).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"));
}

bool xpropHasWmState(const QString& window, const QString& state)
{
    const QString out =
        runChild(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")}).out;
    return out.contains(state);
}

} // namespace velmo::test
