#include "auth/pages/DeleteAccountVerifyWidget.h"

#include "auth/JuxAuthUserInfo.h"
#include "auth/pages/DeleteAccountConfirmWidget.h"
#include "auth/pages/VerifyEmailWidget.h"
#include "auth/pages/VerifyOldPhoneWidget.h"
#include "auth/pages/VerifyWechatWidget.h"
#include "auth/session/JuxAuthApplication.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kPurpose = QStringLiteral("DeleteAccount");
}

DeleteAccountVerifyWidget::DeleteAccountVerifyWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DeleteAccountVerifyWidget"));
    resize(400, 350);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Permanently Delete Account"), this);
    title->setObjectName(QStringLiteral("delAccountTitle"));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(title);
    auto* message = new QLabel(DeleteAccountConfirmWidget::deletionWarning(), this);
    message->setObjectName(QStringLiteral("delAccountMessage"));
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("verifyWidget"));
    holder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder);

    const JuxAuth::UserInfo* user = JuxAuth::Application::instance()->userInfo();
    if (!user->phone().isEmpty()) {
        auto* phone = new VerifyOldPhoneWidget(holder);
        phone->setVerifyFor(kPurpose);
        phone->titleLabel()->setText(tr("Use phone number to verify"));
        connect(phone, &VerifyCodePage::verificationCompleted, this, &DeleteAccountVerifyWidget::onVerificationCompleted);
        connect(phone, &VerifyCodePage::verificationFailed, this, &DeleteAccountVerifyWidget::onVerificationFailed);
        m_verification = phone;
    } else if (!user->wechat().isEmpty()) {
        auto* wechat = new VerifyWechatWidget(holder);
        wechat->setVerifyFor(kPurpose);
        wechat->titleLabel()->setText(tr("Use WeChat to verify"));
        connect(wechat, &VerifyWechatWidget::verificationCompleted, this,
                &DeleteAccountVerifyWidget::onVerificationCompleted);
        connect(wechat, &VerifyWechatWidget::verificationFailed, this, &DeleteAccountVerifyWidget::onVerificationFailed);
        m_verification = wechat;
    } else {
        auto* email = new VerifyEmailWidget(holder);
        email->setVerifyFor(kPurpose);
        email->setTitle(tr("Use email to verify"));
        if (!user->email().isEmpty()) {
            email->setEmail(user->email());
        }
        connect(email, &VerifyCodePage::verificationCompleted, this, &DeleteAccountVerifyWidget::onVerificationCompleted);
        connect(email, &VerifyCodePage::verificationFailed, this, &DeleteAccountVerifyWidget::onVerificationFailed);
        m_verification = email;
    }
    holderLayout->addWidget(m_verification);
}

DeleteAccountVerifyWidget::~DeleteAccountVerifyWidget() = default;

void DeleteAccountVerifyWidget::onVerificationCompleted(QString sessionId)
{
    emit verificationCompleted(sessionId);
}

void DeleteAccountVerifyWidget::onVerificationFailed(QString error)
{
    emit verificationFailed(error);
}
