#include "screenshot/ShotEditHook.h"

#include <QDebug>

ShotEditHook::~ShotEditHook() = default;

void ShotEditHook::logMissing(const char* where, bool userRequested)
{
    (userRequested ? qWarning() : qInfo()).noquote()
        << QStringLiteral("[%1] not available").arg(QLatin1String(where));
}
