#pragma once

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>

// The desktop bar's keys in the local key store and the rules that turn what a hand-edited or
// damaged file holds into usable values. The read* functions use the process-wide store; the
// others work on given values, so the rules can be checked alone.
class DesktopBarLocalStore
{
public:
    static const QString kCloseUntil;
    static const QString kUpgradePromptShown;
    static const QString kDelaySeconds;
    static const QString kIdleOpacity;
    static const QString kBallPosX;
    static const QString kBallPosY;
    static const QString kToolbarPosX;
    static const QString kToolbarPosY;

    static constexpr int kDefaultDelaySeconds = 3;
    static constexpr double kDefaultIdleOpacity = 0.6;

    enum class CloseUntilState
    {
        // Absent or 0: the bar is not hidden for the day.
        None,
        // Hidden until the stored moment.
        Active,
        // The moment has passed, is no moment at all, or lies further away than a hiding for
        // the day can reach (after the next midnight plus a day): the key is to be removed.
        Expired,
    };

    // Tomorrow at 00:00:00.000 local time, in ms since the epoch: the end of a hiding for today.
    static qint64 nextMidnight(const QDateTime& now);
    static CloseUntilState closeUntilState(const QVariant& stored, const QDateTime& now);
    static CloseUntilState readCloseUntil(const QDateTime& now = QDateTime::currentDateTime());

    // An integer value, also when written as text; nothing for fractions, words, or values
    // beyond the range of int.
    static std::optional<int> toInt(const QVariant& stored);

    // A positive integer, else 3.
    static int delaySeconds(const QVariant& stored);
    static int readDelaySeconds();

    // A finite number, else 0.6.
    static double idleOpacity(const QVariant& stored);
    static double readIdleOpacity();

    // A window's top-left corner from two keys: both must hold integers, and the centre of a
    // window of `size` there must lie on one of `screens`; otherwise nothing, and the caller
    // uses its default place.
    static std::optional<QPoint> position(const QVariant& x, const QVariant& y, QSize size,
                                          const QList<QRect>& screens);
    // The same with the store's keys and the geometries of the screens now present.
    static std::optional<QPoint> readPosition(const QString& xKey, const QString& yKey, QSize size);
};
