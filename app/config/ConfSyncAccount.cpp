#include "config/ConfSyncAccount.h"

#include <QDebug>

namespace {
ConfSyncAccount* gInstalled = nullptr;
}

bool ConfSyncAccount::isLogined() const
{
    qInfo().noquote() << "[ConfSyncAccount::isLogined] account service not available";
    return false;
}

QString ConfSyncAccount::configHash() const
{
    return QString();
}

ConfSyncAccount& ConfSyncAccount::current()
{
    static ConfSyncAccount none;
    return gInstalled ? *gInstalled : none;
}

void ConfSyncAccount::install(ConfSyncAccount* account)
{
    gInstalled = account;
}
