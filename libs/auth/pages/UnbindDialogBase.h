#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QDialog>
#include <QString>

class BindStatusWidget;
class QStackedWidget;
class VerifyOldPhoneWidget;

// What tells the e-mail and the WeChat unbind dialogs apart.
struct UnbindTexts
{
    QString verifyFor;
    QString busy;
    QString endpoint;
    QString success;
    QString failure;
    // The refused reply is logged by its shape (never its content) under this text; empty: no line.
    QString refusalLog;
};

// Removes one binding after the bound phone proved the user holds the account: the phone page,
// then the status page with the outcome; its "Close" accepts the dialog.
class JUXAUTH_EXPORT UnbindDialogBase : public QDialog
{
    Q_OBJECT
public:
    ~UnbindDialogBase() override;

    VerifyOldPhoneWidget* verifyPageWidget() const { return verifyPage; }
    BindStatusWidget* statusPageWidget() const { return statusPage; }

protected:
    UnbindDialogBase(QWidget* parent, const UnbindTexts& texts);

    // Shows the busy status page and sends the unbind request with the verification session.
    void startUnbind(const QString& sessionId);
    static void showVerifyError(const QString& error);

    QStackedWidget* stack = nullptr;
    VerifyOldPhoneWidget* verifyPage = nullptr;
    BindStatusWidget* statusPage = nullptr;
    QString verifySession;

private:
    UnbindTexts texts;
};
