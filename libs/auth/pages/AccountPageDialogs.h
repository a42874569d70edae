#pragma once

#include <QString>

class QWidget;

namespace JuxAuth {

// The account page's modal dialogs, each run once and destroyed afterwards.
void runDeviceManageDialog(QWidget* page);
// True when the account was deleted.
bool runDeleteAccountDialog(QWidget* page);
void runResetPasswordDialog(QWidget* page, const QString& account);

} // namespace JuxAuth
