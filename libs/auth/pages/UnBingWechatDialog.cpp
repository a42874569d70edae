#include "auth/pages/UnBingWechatDialog.h"

#include "auth/pages/VerifyOldPhoneWidget.h"

#include <QStackedWidget>

namespace {

UnbindTexts wechatTexts()
{
    UnbindTexts texts;
    texts.verifyFor = QStringLiteral("UnbindWxVey");
    texts.busy = UnBingWechatDialog::tr("Unbinding WeChat account...");
    texts.endpoint = QStringLiteral("UserUnbindWeChat");
    texts.success = UnBingWechatDialog::tr("Your WeChat account has been successfully unbound from this account.");
    texts.failure = UnBingWechatDialog::tr("Failed to unbind WeChat. Please try again.");
    texts.refusalLog = QStringLiteral("[UnBingWechatDialog::onPhoneVerified] Failed to unbind WeChat:");
    return texts;
}

} // namespace

UnBingWechatDialog::UnBingWechatDialog(QWidget* parent) : UnbindDialogBase(parent, wechatTexts())
{
    setWindowTitle(tr("Unbind WeChat"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    connect(verifyPage, &VerifyOldPhoneWidget::verificationCompleted, this, &UnBingWechatDialog::onPhoneVerified);
    connect(verifyPage, &VerifyOldPhoneWidget::verificationFailed, this, &UnBingWechatDialog::onVerifyError);
    connect(stack, &QStackedWidget::currentChanged, this, [this] { adjustSize(); });
    adjustSize();
}

UnBingWechatDialog::~UnBingWechatDialog() = default;

void UnBingWechatDialog::onPhoneVerified(QString sessionId)
{
    startUnbind(sessionId);
}

void UnBingWechatDialog::onVerifyError(QString error)
{
    showVerifyError(error);
}

void UnBingWechatDialog::onSuccessPageCloseRequested()
{
    accept();
}
