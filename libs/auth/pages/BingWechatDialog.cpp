#include "auth/pages/BingWechatDialog.h"

#include "auth/pages/BindDialogFrame.h"
#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/VerifyWechatWidget.h"
#include "auth/session/SessionReplies.h"

#include <QDebug>
#include <QStackedWidget>

BingWechatDialog::BingWechatDialog(QWidget* parent) : QDialog(parent)
{
    QStackedWidget* stack = JuxAuth::setUpBindDialogFrame(this, true);
    stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setWindowTitle(tr("Bind WeChat"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    verifyPage = new VerifyWechatWidget(stack);
    verifyPage->setVerifyFor(QStringLiteral("BindWxVey"));
    statusPage = new BindStatusWidget(stack);
    stack->addWidget(verifyPage);
    stack->addWidget(statusPage);
    stack->setCurrentIndex(0);
    connect(verifyPage, &VerifyWechatWidget::verificationCompleted, this, &BingWechatDialog::onWechatVerified);
    connect(verifyPage, &VerifyWechatWidget::verificationFailed, this, &BingWechatDialog::onVerifyError);
    connect(statusPage, &BindStatusWidget::closeRequested, this, &BingWechatDialog::onSuccessPageCloseRequested);
    connect(stack, &QStackedWidget::currentChanged, this, [this] { adjustSize(); });
    adjustSize();
}

BingWechatDialog::~BingWechatDialog() = default;

void BingWechatDialog::onWechatVerified(QString id)
{
    sessionId = id;
    statusPage->setStatus(BindStatusWidget::Processing, tr("Binding WeChat account..."));
    findChild<QStackedWidget*>()->setCurrentIndex(1);
    adjustSize();
    JuxAuth::FinalRequest request;
    request.endpoint = QStringLiteral("UserBindWeChat");
    request.body = QJsonObject{{QStringLiteral("verifySession"), sessionId}};
    request.success = tr("Your WeChat account has been successfully bound to this account.");
    request.failure = tr("Failed to bind WeChat. Please try again.");
    request.onRefused = [](const QJsonObject& reply) {
        qWarning().noquote() << "[BingWechatDialog::onWechatVerified] Failed to bind WeChat:"
                             << JuxAuth::replyShapeForLog(reply);
    };
    JuxAuth::sendFinalRequest(this, statusPage, request);
}

void BingWechatDialog::onVerifyError(QString error)
{
    JuxAuth::showBindErrorBox(error);
}

void BingWechatDialog::onSuccessPageCloseRequested()
{
    accept();
}
