#include "auth/pages/BindPhoneDialog.h"

#include "auth/pages/BindDialogFrame.h"
#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/VerifyNewPhoneWidget.h"
#include "auth/pages/VerifyOldPhoneWidget.h"
#include "auth/pages/VerifyWechatWidget.h"
#include "auth/session/JuxAuthApplication.h"

#include <QStackedWidget>

BindPhoneDialog::BindPhoneDialog(QWidget* parent) : QDialog(parent)
{
    QStackedWidget* stack = JuxAuth::setUpBindDialogFrame(this, false);
    stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setWindowTitle(tr("Bind Phone Number"));
    QWidget* firstPage = nullptr;
    if (!JuxAuth::Application::instance()->userInfo()->phone().isEmpty()) {
        oldPhonePage = new VerifyOldPhoneWidget(stack);
        connect(oldPhonePage, &VerifyCodePage::verificationCompleted, this, &BindPhoneDialog::onOldSessionVerified);
        connect(oldPhonePage, &VerifyCodePage::verificationFailed, this, &BindPhoneDialog::onBindError);
        firstPage = oldPhonePage;
    } else {
        wechatPage = new VerifyWechatWidget(stack);
        connect(wechatPage, &VerifyWechatWidget::verificationCompleted, this, &BindPhoneDialog::onOldSessionVerified);
        connect(wechatPage, &VerifyWechatWidget::verificationFailed, this, &BindPhoneDialog::onBindError);
        firstPage = wechatPage;
    }
    newPhonePage = new VerifyNewPhoneWidget(stack);
    statusPage = new BindStatusWidget(stack);
    stack->addWidget(firstPage);
    stack->addWidget(newPhonePage);
    stack->addWidget(statusPage);
    stack->setCurrentIndex(0);
    connect(newPhonePage, &VerifyCodePage::verificationCompleted, this, &BindPhoneDialog::onNewPhoneVerified);
    connect(newPhonePage, &VerifyCodePage::verificationFailed, this, &BindPhoneDialog::onBindError);
    connect(statusPage, &BindStatusWidget::closeRequested, this, &BindPhoneDialog::onSuccessPageCloseRequested);
    JuxAuth::fitBindDialogSize(this);
}

BindPhoneDialog::~BindPhoneDialog()
{
    delete wechatPage;
    wechatPage = nullptr;
    delete oldPhonePage;
    oldPhonePage = nullptr;
}

void BindPhoneDialog::onOldSessionVerified(QString id)
{
    oldSessionId = id;
    newPhonePage->setOldSessionId(oldSessionId);
    findChild<QStackedWidget*>()->setCurrentIndex(1);
}

void BindPhoneDialog::showStatusPage()
{
    auto* stack = findChild<QStackedWidget*>();
    stack->setCurrentIndex(stack->count() - 1);
    adjustSize();
}

void BindPhoneDialog::onNewPhoneVerified(QString)
{
    statusPage->setStatus(BindStatusWidget::Succeeded,
                          tr("Successfully bound new phone number: %1").arg(newPhonePage->phoneNumber()));
    showStatusPage();
}

void BindPhoneDialog::onBindPhoneCompleted(QString phoneNumber)
{
    statusPage->setStatus(BindStatusWidget::Succeeded, tr("Successfully bound new phone number: %1").arg(phoneNumber));
    showStatusPage();
}

void BindPhoneDialog::onBindError(QString error)
{
    JuxAuth::showBindErrorBox(error);
}

void BindPhoneDialog::onSuccessPageCloseRequested()
{
    accept();
}
