#pragma once

#include "auth/JuxAuthGlobal.h"
#include "auth/pages/AccountFormWidgets.h"

#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// The page of the sign-in window on which a new account is created with a code sent to it.
class JUXAUTH_EXPORT CreateAccountWidget : public QWidget
{
    Q_OBJECT
public:
    // Makes the phone-binding step some creations need. The step has the signals
    // sigSignInSuccess(QJsonObject) and sigBack() and the slot setSignInContext(QString).
    using BindPhoneStepFactory = std::function<QWidget*(QWidget* parent)>;
    static void setBindPhoneStepFactory(BindPhoneStepFactory factory);

    explicit CreateAccountWidget(QWidget* parent = nullptr);
    ~CreateAccountWidget() override;

    const JuxAuth::AccountFormWidgets& form() const { return *ui; }
    QWidget* bindPhoneStep() const { return widLoginBindPhone; }

signals:
    void sigBackToSignIn();
    void sigCreateAccountSuccess(QJsonObject loginInfo);

public slots:
    void onAccountInputChanged(QString text);
    void onPasswordInputChanged(QString text);
    void onConfirmPasswordInputChanged(QString text);
    void onCodeInputChanged(QString text);
    void onSendCodeClicked();
    void onCreateAccountClicked();
    void onCountdownTick();
    void onAccountFocusLost();
    void onPasswordFocusLost();
    void onConfirmPasswordFocusLost();
    void onCodeFocusLost();

private:
    bool accountValid(const QString& text) const;
    void dropPendingCode();
    void updateUiState();
    void setLoading(bool on);
    void sendCode(const QString& account);
    void onSendCodeReply(const QByteArray& body, quint64 serial, const QString& account);
    void onSendCodeError(const QString& message, quint64 serial, const QString& account);
    void createAccount(const QString& account, const QString& password, const QString& code);
    void onCreateReply(const QByteArray& body);
    void showBindPhoneStep();

    std::unique_ptr<JuxAuth::AccountFormWidgets> ui;
    QWidget* widLoginBindPhone = nullptr;
    QString sessionId;
    QString codeSentAccount;
    QString currentAccount;
    QTimer countdownTimer;
    int countdownSeconds = 0;
    quint64 requestSerial = 0;
    bool loading = false;
};
