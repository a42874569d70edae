#include "auth/pages/AccountPageDialogs.h"

#include "auth/pages/DeleteAccountDialog.h"
#include "auth/pages/DeviceManageDialog.h"
#include "auth/pages/ResetPasswordDialog.h"

#include <QPointer>

namespace JuxAuth {

void runDeviceManageDialog(QWidget* page)
{
    // Deletes itself when closed.
    auto* dialog = new DeviceManageDialog(page);
    dialog->exec();
}

bool runDeleteAccountDialog(QWidget* page)
{
    QPointer<DeleteAccountDialog> dialog = new DeleteAccountDialog(page);
    const bool deleted = dialog->exec() == QDialog::Accepted;
    if (dialog) {
        dialog->deleteLater();
    }
    return deleted;
}

void runResetPasswordDialog(QWidget* page, const QString& account)
{
    QPointer<ResetPasswordDialog> dialog = new ResetPasswordDialog(page);
    dialog->setAccount(account);
    dialog->setBackToSignInVisible(false);
    dialog->exec();
    if (dialog) {
        dialog->deleteLater();
    }
}

} // namespace JuxAuth
