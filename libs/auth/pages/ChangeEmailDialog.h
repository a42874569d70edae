#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QDialog>
#include <QString>

class BindStatusWidget;
class VerifyNewEmailWidgetForChange;
class VerifyOldEmailWidget;

// Replaces the bound e-mail address: the current one is verified first, then the new one.
class JUXAUTH_EXPORT ChangeEmailDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ChangeEmailDialog(QWidget* parent = nullptr);
    ~ChangeEmailDialog() override;

    VerifyOldEmailWidget* oldEmailPageWidget() const { return oldEmailPage; }
    VerifyNewEmailWidgetForChange* newEmailPageWidget() const { return newEmailPage; }
    BindStatusWidget* statusPageWidget() const { return statusPage; }

public slots:
    void onOldEmailVerified(QString sessionId);
    void onNewEmailVerified(QString sessionId);
    void onChangeEmailCompleted();
    void onChangeError(QString error);
    void onSuccessPageCloseRequested();

private:
    VerifyOldEmailWidget* oldEmailPage = nullptr;
    VerifyNewEmailWidgetForChange* newEmailPage = nullptr;
    BindStatusWidget* statusPage = nullptr;
    QString oldSessionId;
    QString newSessionId;
};
