#include "auth/pages/UnBindEmailDialog.h"

#include "auth/pages/BindDialogFrame.h"
#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/VerifyOldPhoneWidget.h"

namespace {

UnbindTexts emailTexts()
{
    UnbindTexts texts;
    texts.verifyFor = QStringLiteral("UnbindEmailVey");
    texts.busy = UnBindEmailDialog::tr("Unbinding email...");
    texts.endpoint = QStringLiteral("UserUnbindEmail");
    texts.success = UnBindEmailDialog::tr("Email successfully unbound");
    texts.failure = UnBindEmailDialog::tr("Failed to unbind email");
    return texts;
}

} // namespace

UnBindEmailDialog::UnBindEmailDialog(QWidget* parent) : UnbindDialogBase(parent, emailTexts())
{
    setWindowTitle(tr("Unbind Email"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    connect(verifyPage, &VerifyOldPhoneWidget::verificationCompleted, this, &UnBindEmailDialog::onPhoneVerified);
    connect(verifyPage, &VerifyOldPhoneWidget::verificationFailed, this, &UnBindEmailDialog::onUnbindError);
    JuxAuth::fitBindDialogSize(this);
}

UnBindEmailDialog::~UnBindEmailDialog() = default;

void UnBindEmailDialog::onPhoneVerified(QString sessionId)
{
    startUnbind(sessionId);
}

void UnBindEmailDialog::onUnbindEmailCompleted()
{
    statusPage->setStatus(BindStatusWidget::Succeeded, tr("Email successfully unbound"));
    adjustSize();
}

void UnBindEmailDialog::onUnbindError(QString error)
{
    showVerifyError(error);
}

void UnBindEmailDialog::onSuccessPageCloseRequested()
{
    accept();
}
