#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The member names and times of the configuration file's entries:
//   "<key>" or "<key>#s.win": {"t": seconds, "v": value} | {"t": seconds} | {"d": seconds}
class JUXCONFIGURATION_EXPORT ConfFileFormat
{
public:
    static const QString kTime;    // "t"
    static const QString kValue;   // "v"
    static const QString kRemoved; // "d"

    // The member name of a key: per-system keys carry this system's suffix, and so does a key
    // holding '#' (its name would read back as another system's member).
    static QString memberName(const QString& key, bool systemIndependent);
    // The key of a member name; false for a member kept for another operating system.
    static bool keyOfMember(const QString& member, QString* key);

    // Whole seconds since the epoch, as written.
    static QJsonValue timeToJson(const QDateTime& time);
    // Read as a 32-bit whole number; anything else reads as 0.
    static qint64 secondsFromJson(const QJsonValue& json);
    static QDateTime timeFromJson(const QJsonValue& json);

    // Renames keys of older versions in place (applied before anything else reads the object).
    static void migrate(QJsonObject* conf);
};
