#include "auth/pages/SignInOffer.h"

#include "auth/pages/LoginDialog.h"
#include "auth/session/AccessTokenManage.h"
#include "auth/session/JuxAuthApplication.h"
#include "notification/JuxMsgBox.h"
#include "systemutils/WindowStateUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace JuxAuth {

namespace {

// The texts' context, where lupdate can see it.
struct SignInOfferTexts
{
    Q_DECLARE_TR_FUNCTIONS(JuxAuth::SignInOffer)
};

// The question on the screen, so that failures of several requests ask once.
QPointer<JuxMsgBox>& openQuestion()
{
    static QPointer<JuxMsgBox> box;
    return box;
}

} // namespace

bool SignInOffer::isSignInNeeded(const QString& error)
{
    // The network layer puts its own words in front of the account library's failure.
    return error.endsWith(AccessTokenManage::notSignedInFailure()) ||
           error.endsWith(AccessTokenManage::signInExpiredFailure());
}

bool SignInOffer::offerFor(const QString& error, QWidget* parent)
{
    if (!isSignInNeeded(error)) {
        return false;
    }
    if (openQuestion()) {
        openQuestion()->raise();
        return true;
    }
    qInfo() << "[SignInOffer::offerFor] A request needs a signed-in user; offering to sign in";
    QPointer<QWidget> owner(parent);
    auto* box = new JuxMsgBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("SignInOffer"));
    box->setTitle(SignInOfferTexts::tr("Sign in to continue"));
    box->setWindowTitle(SignInOfferTexts::tr("Sign in to continue"));
    box->setMessage(
        SignInOfferTexts::tr("This feature works through your Velmo account. Sign in and try again."));
    box->setButton(JuxMsgBox::ButtonConfirm, SignInOfferTexts::tr("Sign in"), JuxMsgBox::ButtonColorMain);
    box->setButton(JuxMsgBox::ButtonCancel, SignInOfferTexts::tr("Not now"), JuxMsgBox::ButtonColorNone);
    box->setDefaultButton(JuxMsgBox::ButtonConfirm);
    QObject::connect(box, &JuxMsgBox::sigButtonClicked, box, [owner](JuxMsgBox::ButtonType button) {
        if (button != JuxMsgBox::ButtonConfirm) {
            return;
        }
        Application::instance()->openLoginDialog(owner, QStringLiteral("RequestFailure"));
        // The failed feature's window may stay on top of others (the recognition windows do):
        // the sign-in window asked for from it must not open behind it.
        if (LoginDialog* dialog = LoginDialog::current()) {
            RaiseWindowAboveTopmost(dialog);
        }
    });
    openQuestion() = box;
    // Asked after the failing request's handler returned: the question waits for its answer.
    QTimer::singleShot(0, box, [box] { box->exec(); });
    return true;
}

} // namespace JuxAuth
