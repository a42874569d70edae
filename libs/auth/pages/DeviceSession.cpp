#include "auth/pages/DeviceSession.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kMaxEpochMs = 8.64e15;
constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 86400;
constexpr qint64 kMonth = 2592000;
constexpr qint64 kYear = 31536000;

QString text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

int number(const QJsonObject& object, const char* key)
{
    // Fractions and numbers beyond int give the default as well.
    return object.value(QLatin1String(key)).toInt(0);
}

// The texts' context, where lupdate can see it.
struct SessionTexts
{
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

} // namespace

QDateTime DeviceSession::parseUpdateAt(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double ms = value.toDouble();
        if (!std::isfinite(ms) || std::fabs(ms) > kMaxEpochMs) {
            return QDateTime();
        }
        return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
    }
    if (value.isString()) {
        const QString iso = value.toString();
        QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
        if (!time.isValid()) {
            time = QDateTime::fromString(iso, Qt::ISODate);
        }
        return time;
    }
    return QDateTime();
}

DeviceSession DeviceSession::fromJson(const QJsonValue& value)
{
    DeviceSession session;
    if (!value.isObject()) {
        return session;
    }
    const QJsonObject object = value.toObject();
    session.sessionId = text(object, "session_id");
    const QJsonValue osValue = object.value(QStringLiteral("osinfo"));
    if (osValue.isObject()) {
        const QJsonObject os = osValue.toObject();
        session.osType = text(os, "os_type");
        session.osMajor = number(os, "os_ver_major");
        session.osMinor = number(os, "os_ver_minor");
        session.osPatch = number(os, "os_ver_patch");
        session.hostName = text(os, "host_name");
    }
    session.lastActive = parseUpdateAt(object.value(QStringLiteral("updateAt")));
    session.isCurrent = object.value(QStringLiteral("isCurrent")).toBool(false);
    return session;
}

QVector<DeviceSession> DeviceSession::parseList(const QByteArray& body)
{
    QVector<DeviceSession> sessions;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        return sessions;
    }
    const QJsonValue list = document.object().value(QStringLiteral("sessions"));
    if (!list.isArray()) {
        return sessions;
    }
    const QJsonArray array = list.toArray();
    sessions.reserve(array.size());
    for (const QJsonValue& element : array) {
        sessions.append(fromJson(element));
    }
    sortForDisplay(sessions);
    return sessions;
}

void DeviceSession::sortForDisplay(QVector<DeviceSession>& sessions)
{
    // An invalid time sorts as the earliest; comparing QDateTime directly would not be a strict
    // weak order once invalid times are mixed in.
    auto key = [](const DeviceSession& s) {
        return s.lastActive.isValid() ? s.lastActive.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    std::stable_sort(sessions.begin(), sessions.end(), [&key](const DeviceSession& a, const DeviceSession& b) {
        if (a.isCurrent != b.isCurrent) {
            return !a.isCurrent;
        }
        return key(a) < key(b);
    });
}

QString DeviceSession::osText() const
{
    if (osType == QLatin1String("windows")) {
        if (osMajor == 10 && osPatch > 21999) {
            return SessionTexts::tr("Windows 11");
        }
        return SessionTexts::tr("Windows %1").arg(osMajor);
    }
    if (osType == QLatin1String("macos")) {
        return SessionTexts::tr("macOS %1.%2").arg(osMajor).arg(osMinor);
    }
    if (osType == QLatin1String("linux")) {
        return SessionTexts::tr("Linux");
    }
    return SessionTexts::tr("Unknown");
}

QString DeviceSession::relativeTimeText(const QDateTime& lastActive, const QDateTime& now)
{
    const qint64 s = lastActive.isValid() ? lastActive.secsTo(now) : -1;
    if (s < kMinute) {
        return SessionTexts::tr("Just now");
    }
    if (s < kHour) {
        return SessionTexts::tr("%1 minutes ago").arg(s / kMinute);
    }
    if (s < kDay) {
        return SessionTexts::tr("%1 hours ago").arg(s / kHour);
    }
    if (s < kMonth) {
        return SessionTexts::tr("%1 days ago").arg(s / kDay);
    }
    if (s < kYear) {
        return SessionTexts::tr("%1 months ago").arg(s / kMonth);
    }
    return SessionTexts::tr("%1 years ago").arg(s / kYear);
}

bool DeviceSession::activeWithinDay(const QDateTime& lastActive, const QDateTime& now)
{
    return lastActive.isValid() && lastActive > now.addSecs(-kDay);
}
