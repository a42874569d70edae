#include "auth/pages/AccountPageDialogs.h"

#include <QDebug>

namespace JuxAuth {

// The device list, deletion and reset dialogs land separately; until then the buttons say so.
void runDeviceManageDialog(QWidget* page)
{
    Q_UNUSED(page)
    qInfo().noquote() << "[runDeviceManageDialog] Device list not built in";
}

bool runDeleteAccountDialog(QWidget* page)
{
    Q_UNUSED(page)
    qInfo().noquote() << "[runDeleteAccountDialog] Account deletion not built in";
    return false;
}

void runResetPasswordDialog(QWidget* page, const QString& account)
{
    Q_UNUSED(page)
    Q_UNUSED(account)
    qInfo().noquote() << "[runResetPasswordDialog] Password reset dialog not built in";
}

} // namespace JuxAuth
