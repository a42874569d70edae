#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QDialog>
#include <QString>

class BindStatusWidget;
class VerifyNewPhoneWidget;
class VerifyOldPhoneWidget;
class VerifyWechatWidget;

// Binds a phone number, the first one or a replacement: the old identity is proven by the bound
// phone (or, without one, by WeChat), then the new number is verified and bound.
class JUXAUTH_EXPORT BindPhoneDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BindPhoneDialog(QWidget* parent = nullptr);
    ~BindPhoneDialog() override;

    VerifyWechatWidget* wechatPageWidget() const { return wechatPage; }
    VerifyOldPhoneWidget* oldPhonePageWidget() const { return oldPhonePage; }
    VerifyNewPhoneWidget* newPhonePageWidget() const { return newPhonePage; }
    BindStatusWidget* statusPageWidget() const { return statusPage; }

public slots:
    void onOldSessionVerified(QString sessionId);
    void onNewPhoneVerified(QString sessionId);
    void onBindPhoneCompleted(QString phoneNumber);
    void onBindError(QString error);
    void onSuccessPageCloseRequested();

private:
    void showStatusPage();

    VerifyWechatWidget* wechatPage = nullptr;
    VerifyOldPhoneWidget* oldPhonePage = nullptr;
    VerifyNewPhoneWidget* newPhonePage = nullptr;
    BindStatusWidget* statusPage = nullptr;
    QString oldSessionId;
};
