#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QJsonObject>
#include <QString>

// Reading the local configuration file. A file that exists but cannot be read or does not hold
// a JSON object is never silently dropped: it is renamed aside with a time stamp, so the user's
// settings can still be recovered by hand, and the program starts with its defaults.
class JUXCONFIGURATION_EXPORT ConfLocalFile
{
public:
    enum class ReadStatus
    {
        Loaded,
        Missing,
        Unusable, // renamed aside (or copied, or at worst left where it was), never loaded
    };

    // `keptAs` (when given) receives where an unusable file was kept, empty when nowhere.
    static ReadStatus read(const QString& path, QJsonObject* conf, QString* keptAs = nullptr);

    // Renames the file to "<base>.corrupt-<yyyyMMdd-HHmmss>[-n].<suffix>" beside it (a copy when
    // the rename fails). The new path, or empty when the file could not be kept.
    static QString keepAside(const QString& path);
};
