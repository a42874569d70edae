#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QDialog>
#include <QString>

class BindStatusWidget;
class VerifyNewEmailWidget;

// Binds an e-mail address to an account that has none.
class JUXAUTH_EXPORT BindEmailDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BindEmailDialog(QWidget* parent = nullptr);
    ~BindEmailDialog() override;

    VerifyNewEmailWidget* verifyPageWidget() const { return verifyPage; }
    BindStatusWidget* statusPageWidget() const { return statusPage; }

public slots:
    void onEmailVerified(QString sessionId);
    void onBindEmailCompleted();
    void onBindError(QString error);
    void onSuccessPageCloseRequested();

private:
    VerifyNewEmailWidget* verifyPage = nullptr;
    BindStatusWidget* statusPage = nullptr;
    QString sessionId;
};
