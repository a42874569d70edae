#pragma once

#include <QString>

// "MM:SS" of a number of whole seconds: two digits at least, minutes not wrapped into hours,
// a negative time shown as 00:00.
inline QString playClockText(qint64 seconds)
{
    seconds = qMax<qint64>(seconds, 0);
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
