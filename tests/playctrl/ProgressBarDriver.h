#pragma once

#include "movie/widgets/PlayProgressBar.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QVariant>

// Drives a progress bar with mouse events at exact points and records every signal it emits,
// in order, as "name(arg,...)".
class ProgressBarDriver : public QObject
{
public:
    // A bar of 400 x 18 (bar height 12) over `durationMs`.
    explicit ProgressBarDriver(int durationMs, bool allowSetRange = true) : bar(allowSetRange)
    {
        bar.setBarHeight(12);
        bar.resize(400, 18);
        bar.setDuration(durationMs);
        const auto log = [this](const char* name) {
            return [this, name](auto... args) {
                QStringList parts;
                ((void)(parts << QString::number(args)), ...);
                emitted << QString::fromLatin1(name) + QLatin1Char('(') + parts.join(QLatin1Char(',')) +
                               QLatin1Char(')');
            };
        };
        connect(&bar, &PlayProgressBar::sigPlayTimePress, this, log("press"));
        connect(&bar, &PlayProgressBar::sigPlayTimeRelease, this, log("release"));
        connect(&bar, &PlayProgressBar::sigPlayTimeChanged, this, log("time"));
        connect(&bar, &PlayProgressBar::sigPlayRangeChanged, this, log("range"));
        connect(&bar, &PlayProgressBar::sigRangeAdjustStart, this, log("adjustStart"));
        connect(&bar, &PlayProgressBar::sigRangeAdjustEnd, this, log("adjustEnd"));
    }

    void press(double x, double y = 9) { send(QEvent::MouseButtonPress, x, y, Qt::LeftButton); }
    void move(double x, double y = 9) { send(QEvent::MouseMove, x, y, Qt::NoButton); }
    void release(double x, double y = 9) { send(QEvent::MouseButtonRelease, x, y, Qt::LeftButton); }
    // The x of a time on this bar: 9 + 382 * t / duration.
    double xAt(double ms) const { return bar.xOfTime(ms); }

    QStringList takeEmitted()
    {
        QStringList all = emitted;
        emitted.clear();
        return all;
    }

    PlayProgressBar bar;

private:
    void send(QEvent::Type type, double x, double y, Qt::MouseButton button)
    {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(x, y), bar.mapToGlobal(QPoint(int(x), int(y))), button,
                          type == QEvent::MouseMove ? Qt::MouseButtons(Qt::LeftButton) : held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &event);
    }

    QStringList emitted;
};
