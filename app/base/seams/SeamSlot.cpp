#include "SeamSlot.h"

#include <QDebug>

bool seamNotAvailable(const char* where, bool userRequested)
{
    if (userRequested) {
        qWarning().noquote() << QStringLiteral("[%1] not available").arg(QLatin1String(where));
    } else {
        qInfo().noquote() << QStringLiteral("[%1] not available").arg(QLatin1String(where));
    }
    return false;
}
