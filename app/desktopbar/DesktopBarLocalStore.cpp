#include "desktopbar/DesktopBarLocalStore.h"

#include "utils/JuxLocalStorage.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <limits>

const QString DesktopBarLocalStore::kCloseUntil = QStringLiteral("JuxDesktopBar.CloseUntil");
const QString DesktopBarLocalStore::kUpgradePromptShown = QStringLiteral("JuxDesktopBar.UpgradePromptShown");
const QString DesktopBarLocalStore::kDelaySeconds = QStringLiteral("JuxDesktopBar.DelaySeconds");
const QString DesktopBarLocalStore::kIdleOpacity = QStringLiteral("JuxDesktopBar/IdleOpacity");
const QString DesktopBarLocalStore::kBallPosX = QStringLiteral("JuxDesktopBar/ToolBallPosX");
const QString DesktopBarLocalStore::kBallPosY = QStringLiteral("JuxDesktopBar/ToolBallPosY");
const QString DesktopBarLocalStore::kToolbarPosX = QStringLiteral("JuxDesktopBar.ToolbarPosX");
const QString DesktopBarLocalStore::kToolbarPosY = QStringLiteral("JuxDesktopBar.ToolbarPosY");

namespace {

// A whole number within qint64, from an int, a double or a text.
std::optional<qint64> toInt64(const QVariant& stored)
{
    if (!stored.isValid() || stored.isNull()) {
        return std::nullopt;
    }
    switch (static_cast<QMetaType::Type>(stored.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return stored.toLongLong();
    case QMetaType::ULongLong: {
        const qulonglong value = stored.toULongLong();
        if (value > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return static_cast<qint64>(value);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = stored.toDouble();
        // 2^63 itself is not representable; anything at or past it is out of range.
        if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) >= 9.2e18) {
            return std::nullopt;
        }
        return static_cast<qint64>(value);
    }
    default:
        break;
    }
    bool ok = false;
    const qint64 value = stored.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

double finiteOr(const QVariant& stored, double fallback)
{
    bool ok = false;
    const double value = stored.toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

} // namespace

qint64 DesktopBarLocalStore::nextMidnight(const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    return QDateTime(local.date().addDays(1), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
}

DesktopBarLocalStore::CloseUntilState DesktopBarLocalStore::closeUntilState(const QVariant& stored,
                                                                            const QDateTime& now)
{
    if (!stored.isValid() || stored.isNull()) {
        return CloseUntilState::None;
    }
    const std::optional<qint64> until = toInt64(stored);
    if (until && *until == 0) {
        return CloseUntilState::None;
    }
    // Words, fractions and negative moments were never written by the bar: gone with the key.
    if (!until || *until < 0) {
        return CloseUntilState::Expired;
    }
    // A hiding for today ends at the next midnight; a day more allows for a clock set back.
    const QDateTime local = now.toLocalTime();
    const qint64 latest = QDateTime(local.date().addDays(2), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    if (now.toMSecsSinceEpoch() >= *until || *until > latest) {
        return CloseUntilState::Expired;
    }
    return CloseUntilState::Active;
}

DesktopBarLocalStore::CloseUntilState DesktopBarLocalStore::readCloseUntil(const QDateTime& now)
{
    return closeUntilState(LocalStorage.get(kCloseUntil, QVariant()), now);
}

std::optional<int> DesktopBarLocalStore::toInt(const QVariant& stored)
{
    const std::optional<qint64> value = toInt64(stored);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

int DesktopBarLocalStore::delaySeconds(const QVariant& stored)
{
    const std::optional<int> value = toInt(stored);
    return value && *value > 0 ? *value : kDefaultDelaySeconds;
}

int DesktopBarLocalStore::readDelaySeconds()
{
    return delaySeconds(LocalStorage.get(kDelaySeconds, QVariant()));
}

double DesktopBarLocalStore::idleOpacity(const QVariant& stored)
{
    return finiteOr(stored, kDefaultIdleOpacity);
}

double DesktopBarLocalStore::readIdleOpacity()
{
    return idleOpacity(LocalStorage.get(kIdleOpacity, QVariant()));
}

std::optional<QPoint> DesktopBarLocalStore::position(const QVariant& x, const QVariant& y, QSize size,
                                                     const QList<QRect>& screens)
{
    const std::optional<int> left = toInt(x);
    const std::optional<int> top = toInt(y);
    if (!left || !top) {
        return std::nullopt;
    }
    // In 64 bits: a corner near the end of int's range would overflow when the half size is added.
    const qint64 centreX = qint64(*left) + qMax(0, size.width()) / 2;
    const qint64 centreY = qint64(*top) + qMax(0, size.height()) / 2;
    for (const QRect& screen : screens) {
        if (centreX >= screen.left() && centreX <= screen.right() && centreY >= screen.top() &&
            centreY <= screen.bottom()) {
            return QPoint(*left, *top);
        }
    }
    return std::nullopt;
}

std::optional<QPoint> DesktopBarLocalStore::readPosition(const QString& xKey, const QString& yKey, QSize size)
{
    if (!LocalStorage.contains(xKey) || !LocalStorage.contains(yKey)) {
        return std::nullopt;
    }
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens << screen->geometry();
    }
    return position(LocalStorage.get(xKey, QVariant()), LocalStorage.get(yKey, QVariant()), size, screens);
}
