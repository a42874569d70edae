#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// Variant lists and maps as bytes in Qt's own data-stream form (default stream version), for
// state kept as a blob. Reading input that is truncated or foreign gives an empty container.
JUXUTILS_EXPORT QByteArray toQByteArray(const QList<QVariant>& list);
JUXUTILS_EXPORT QByteArray toQByteArray(const QMap<QString, QVariant>& map);
JUXUTILS_EXPORT QList<QVariant> toQVariantList(const QByteArray& bytes);
JUXUTILS_EXPORT QMap<QString, QVariant> toQVariantMap(const QByteArray& bytes);
