#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QVector>

// One signed-in session of the account as the service lists it. Members missing or of another
// type keep these defaults.
struct JUXAUTH_EXPORT DeviceSession
{
    QString sessionId;
    QString osType;
    int osMajor = 0;
    int osMinor = 0;
    int osPatch = 0;
    QString hostName;
    QDateTime lastActive; // invalid when unknown
    bool isCurrent = false;

    // One element of the reply's "sessions" array; anything but an object gives the defaults.
    static DeviceSession fromJson(const QJsonValue& value);
    // "updateAt": milliseconds since the epoch (within ±8.64e15, the range of an ECMAScript date)
    // or ISO 8601 with or without milliseconds; anything else is an invalid time.
    static QDateTime parseUpdateAt(const QJsonValue& value);

    // The list reply's "sessions" in display order; an unreadable body or one without an array
    // gives no sessions.
    static QVector<DeviceSession> parseList(const QByteArray& body);
    // Other sessions before the current one, each group by last activity, earliest first; an
    // invalid time counts as the earliest. Equal keys keep the service's order.
    static void sortForDisplay(QVector<DeviceSession>& sessions);

    // "Windows 11", "Windows 10", "MacOS 14.2", "Linux" or "Unknown".
    QString osText() const;
    // "Just now", "%1 minutes ago" ... "%1 years ago" for the time from `lastActive` to `now`.
    static QString relativeTimeText(const QDateTime& lastActive, const QDateTime& now);
    // Valid and later than one day before `now`.
    static bool activeWithinDay(const QDateTime& lastActive, const QDateTime& now);
};
