#include "saving/SaveWindowResources.h"

// Q_INIT_RESOURCE must stand outside any namespace.
static bool initSaveDialogResource()
{
    Q_INIT_RESOURCE(JuxSaveDialog);
    return true;
}

QList<QString> SaveWindowStyleSheets()
{
    static const bool registered = initSaveDialogResource();
    Q_UNUSED(registered)
    return {QStringLiteral(":/JuxSaveDialog/JuxSaveDialogWindowQss")};
}
