#pragma once

#include "auth/pages/UnbindDialogBase.h"

// Removes the e-mail address from the account after a code sent to the bound phone.
class JUXAUTH_EXPORT UnBindEmailDialog : public UnbindDialogBase
{
    Q_OBJECT
public:
    explicit UnBindEmailDialog(QWidget* parent = nullptr);
    ~UnBindEmailDialog() override;

public slots:
    void onPhoneVerified(QString sessionId);
    void onUnbindEmailCompleted();
    void onUnbindError(QString error);
    void onSuccessPageCloseRequested();
};
