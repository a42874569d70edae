#pragma once

#include "auth/pages/UnbindDialogBase.h"

// Removes the WeChat account from the signed-in account after a code sent to the bound phone.
class JUXAUTH_EXPORT UnBingWechatDialog : public UnbindDialogBase
{
    Q_OBJECT
public:
    explicit UnBingWechatDialog(QWidget* parent = nullptr);
    ~UnBingWechatDialog() override;

public slots:
    void onPhoneVerified(QString sessionId);
    void onVerifyError(QString error);
    void onSuccessPageCloseRequested();
};
