#include "auth/pages/BindEmailDialog.h"

#include "auth/pages/BindDialogFrame.h"
#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/VerifyEmailWidget.h"

#include <QStackedWidget>

BindEmailDialog::BindEmailDialog(QWidget* parent) : QDialog(parent)
{
    QStackedWidget* stack = JuxAuth::setUpBindDialogFrame(this, true);
    setWindowTitle(tr("Verify New Email"));
    verifyPage = new VerifyNewEmailWidget(stack);
    statusPage = new BindStatusWidget(stack);
    stack->addWidget(verifyPage);
    stack->addWidget(statusPage);
    stack->setCurrentIndex(0);
    connect(verifyPage, &VerifyCodePage::verificationCompleted, this, &BindEmailDialog::onEmailVerified);
    connect(verifyPage, &VerifyCodePage::verificationFailed, this, &BindEmailDialog::onBindError);
    connect(statusPage, &BindStatusWidget::closeRequested, this, &BindEmailDialog::onSuccessPageCloseRequested);
    JuxAuth::fitBindDialogSize(this);
}

BindEmailDialog::~BindEmailDialog() = default;

void BindEmailDialog::onEmailVerified(QString id)
{
    sessionId = id;
    statusPage->setStatus(BindStatusWidget::Processing, tr("Binding email..."));
    findChild<QStackedWidget*>()->setCurrentIndex(1);
    JuxAuth::FinalRequest request;
    request.endpoint = QStringLiteral("UserBindEmail");
    request.body = QJsonObject{{QStringLiteral("verifySession"), sessionId}};
    request.success = tr("Email successfully bound");
    request.failure = tr("Failed to bind email");
    request.onSucceeded = [this] { adjustSize(); };
    JuxAuth::sendFinalRequest(this, statusPage, request);
}

void BindEmailDialog::onBindEmailCompleted()
{
    statusPage->setStatus(BindStatusWidget::Succeeded, tr("Email successfully bound"));
    adjustSize();
}

void BindEmailDialog::onBindError(QString error)
{
    JuxAuth::showBindErrorBox(error);
}

void BindEmailDialog::onSuccessPageCloseRequested()
{
    accept();
}
