#pragma once

#include "auth/JuxAuthGlobal.h"
#include "auth/pages/AccountFormWidgets.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

// The page on which a forgotten password is replaced after a code sent to the account.
class JUXAUTH_EXPORT ResetPasswordWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ResetPasswordWidget(QWidget* parent = nullptr);
    ~ResetPasswordWidget() override;

    // A fixed account: filled in and read-only.
    void setAccount(QString account);
    void setBackToSignInVisible(bool visible);

    const JuxAuth::AccountFormWidgets& form() const { return *ui; }

signals:
    void sigBackToSignIn();
    void sigResetPasswordSuccess();

public slots:
    void onAccountInputChanged(QString text);
    void onPasswordInputChanged(QString text);
    void onConfirmPasswordInputChanged(QString text);
    void onCodeInputChanged(QString text);
    void onSendCodeClicked();
    void onResetPasswordClicked();
    void onCountdownTick();
    void onAccountFocusLost();
    void onPasswordFocusLost();
    void onConfirmPasswordFocusLost();
    void onCodeFocusLost();

private:
    bool accountValid(const QString& text) const;
    void updateUiState();
    void sendCode(const QString& account);
    void onSendCodeReply(const QByteArray& body);
    void onResetReply(const QByteArray& body);
    void restoreButton();

    std::unique_ptr<JuxAuth::AccountFormWidgets> ui;
    QString sessionId;
    QString currentAccount;
    QTimer countdownTimer;
    int countdownSeconds = 0;
};
