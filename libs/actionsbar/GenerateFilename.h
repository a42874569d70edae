#pragma once

#include "actionsbar/JuxActionsBarGlobal.h"

#include <QDateTime>
#include <QString>

// prefix + local time as "yyyyMMdd_hhmmss_zzz_" + a process-wide counter + name + suffix, so two
// calls within one millisecond still differ. GUI thread only (the counter is not locked).
JUXACTIONSBAR_EXPORT QString GenerateFilename(QString prefix, QString name, QString suffix);
// The same at a given time, for tests.
JUXACTIONSBAR_EXPORT QString GenerateFilenameAt(const QDateTime& time, QString prefix, QString name,
                                                QString suffix);
