#include "auth/pages/ChangeEmailDialog.h"

#include "auth/pages/BindDialogFrame.h"
#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/VerifyEmailWidget.h"

#include <QStackedWidget>

ChangeEmailDialog::ChangeEmailDialog(QWidget* parent) : QDialog(parent)
{
    QStackedWidget* stack = JuxAuth::setUpBindDialogFrame(this, true);
    setWindowTitle(tr("Change Email"));
    oldEmailPage = new VerifyOldEmailWidget(stack);
    newEmailPage = new VerifyNewEmailWidgetForChange(stack);
    statusPage = new BindStatusWidget(stack);
    stack->addWidget(oldEmailPage);
    stack->addWidget(newEmailPage);
    stack->addWidget(statusPage);
    stack->setCurrentIndex(0);
    connect(oldEmailPage, &VerifyCodePage::verificationCompleted, this, &ChangeEmailDialog::onOldEmailVerified);
    connect(oldEmailPage, &VerifyCodePage::verificationFailed, this, &ChangeEmailDialog::onChangeError);
    connect(newEmailPage, &VerifyCodePage::verificationFailed, this, &ChangeEmailDialog::onChangeError);
    connect(newEmailPage, &VerifyCodePage::verificationCompleted, this, &ChangeEmailDialog::onNewEmailVerified);
    connect(statusPage, &BindStatusWidget::closeRequested, this, &ChangeEmailDialog::onSuccessPageCloseRequested);
    JuxAuth::fitBindDialogSize(this);
}

ChangeEmailDialog::~ChangeEmailDialog() = default;

void ChangeEmailDialog::onOldEmailVerified(QString id)
{
    oldSessionId = id;
    findChild<QStackedWidget*>()->setCurrentIndex(1);
}

void ChangeEmailDialog::onNewEmailVerified(QString id)
{
    newSessionId = id;
    statusPage->setStatus(BindStatusWidget::Processing, tr("Changing email..."));
    findChild<QStackedWidget*>()->setCurrentIndex(2);
    JuxAuth::FinalRequest request;
    request.endpoint = QStringLiteral("UserChangeEmail");
    request.body = QJsonObject{{QStringLiteral("verifySessionOld"), oldSessionId},
                               {QStringLiteral("verifySessionNew"), newSessionId}};
    request.success = tr("Email successfully changed");
    request.failure = tr("Failed to change email");
    request.onSucceeded = [this] { adjustSize(); };
    JuxAuth::sendFinalRequest(this, statusPage, request);
}

void ChangeEmailDialog::onChangeEmailCompleted()
{
    statusPage->setStatus(BindStatusWidget::Succeeded, tr("Email successfully changed"));
    adjustSize();
}

void ChangeEmailDialog::onChangeError(QString error)
{
    JuxAuth::showBindErrorBox(error);
}

void ChangeEmailDialog::onSuccessPageCloseRequested()
{
    accept();
}
