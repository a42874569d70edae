#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QDialog>
#include <QString>

class BindStatusWidget;
class VerifyWechatWidget;

// Binds the user's WeChat account after it was confirmed by a QR code scan.
class JUXAUTH_EXPORT BingWechatDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BingWechatDialog(QWidget* parent = nullptr);
    ~BingWechatDialog() override;

    VerifyWechatWidget* verifyPageWidget() const { return verifyPage; }
    BindStatusWidget* statusPageWidget() const { return statusPage; }

public slots:
    void onWechatVerified(QString sessionId);
    void onVerifyError(QString error);
    void onSuccessPageCloseRequested();

private:
    VerifyWechatWidget* verifyPage = nullptr;
    BindStatusWidget* statusPage = nullptr;
    QString sessionId;
};
