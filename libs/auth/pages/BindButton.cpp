#include "auth/pages/BindButton.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/BindEmailDialog.h"
#include "auth/pages/BindPhoneDialog.h"
#include "auth/pages/BingWechatDialog.h"
#include "auth/pages/ChangeEmailDialog.h"
#include "auth/pages/UnBindEmailDialog.h"
#include "auth/pages/UnBingWechatDialog.h"
#include "auth/session/JuxAuthApplication.h"
#include "notification/JuxMsgBox.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace JuxAuth {

BindButton::BindButton(QWidget* parent) : QPushButton(parent) {}

BindButton::~BindButton() = default;

void BindButton::setBindInfo(BindType type, const QString& value)
{
    bindType = type;
    boundValue = value;
    if (!boundValue.isEmpty()) {
        setText(boundValue);
        return;
    }
    QString what;
    switch (bindType) {
    case Phone:
        what = tr("Phone");
        break;
    case Email:
        what = tr("Email");
        break;
    case Wechat:
        what = tr("WeChat");
        break;
    }
    setText(tr("Bind %1").arg(what));
}

void BindButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    if (boundValue.isEmpty()) {
        openDialog();
        return;
    }
    ensureMenu();
    menu->exec(event->globalPos());
}

void BindButton::ensureMenu()
{
    if (menu) {
        return;
    }
    menu = new QMenu(this);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    QString entry;
    switch (bindType) {
    case Phone:
        entry = tr("Change Phone");
        break;
    case Email:
        entry = config().requirePhoneBinding ? tr("Unbind Email") : tr("Change Email");
        break;
    case Wechat:
        entry = tr("Unbind WeChat");
        break;
    }
    menu->addAction(entry);
    connect(menu, &QMenu::triggered, this, [this] { openDialog(); });
}

bool BindButton::ensurePhoneBound()
{
    if (!config().requirePhoneBinding || bindType == Phone || !Application::instance()->userInfo()->phone().isEmpty()) {
        return true;
    }
    JuxMsgBox box;
    box.setTitle(tr("Please bind mobile number first"));
    box.setMessage(tr("To ensure the security and normal use of your account, please bind your mobile phone "
                      "number first according to the relevant provisions of the Cybersecurity Law."));
    box.setButton(JuxMsgBox::ButtonConfirm, tr("OK"), JuxMsgBox::ButtonColorMain);
    box.exec();
    return false;
}

void BindButton::openDialog()
{
    // Guarded: the dialog is the button's child, and the button may go while the dialog runs.
    QPointer<QDialog> dialog;
    switch (bindType) {
    case Phone:
        dialog = new BindPhoneDialog(this);
        break;
    case Email:
        if (!ensurePhoneBound()) {
            return;
        }
        if (!config().requirePhoneBinding) {
            dialog = new ChangeEmailDialog(this);
        } else if (!boundValue.isEmpty()) {
            dialog = new UnBindEmailDialog(this);
        } else {
            dialog = new BindEmailDialog(this);
        }
        break;
    case Wechat:
        if (!ensurePhoneBound()) {
            return;
        }
        if (!boundValue.isEmpty()) {
            dialog = new UnBingWechatDialog(this);
        } else {
            dialog = new BingWechatDialog(this);
        }
        break;
    }
    if (!dialog) {
        return;
    }
    QPointer<BindButton> alive(this);
    const int result = dialog->exec();
    delete dialog.data();
    if (alive && result == QDialog::Accepted) {
        Application::instance()->fetchUserInfo(false);
    }
}

} // namespace JuxAuth
