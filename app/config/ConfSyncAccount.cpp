#include "config/ConfSyncAccount.h"

#include "auth/session/JuxAuthApplication.h"

namespace {
ConfSyncAccount* gInstalled = nullptr;
}

bool ConfSyncAccount::isLogined() const
{
    return JuxAuth::Application::instance()->isLogined();
}

QString ConfSyncAccount::configHash() const
{
    return JuxAuth::Application::instance()->userInfo()->configHash();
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
