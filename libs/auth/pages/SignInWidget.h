#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QJsonObject>
#include <QTimer>
#include <QWidget>

class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace JuxAuth {

class LoginBindPhoneWidget;
class SegmentedControl;
class VerifyCodeLineEdit;

// Whether the text is an account the current region accepts: an e-mail address and/or a
// mainland mobile number, as its sign-in methods allow. Matched whole, untrimmed.
JUXAUTH_EXPORT bool isValidAccount(const QString& text);

// The first page of the sign-in window: one-time code or password sign-in, the social buttons,
// the links to the reset and creation pages, and the embedded phone binding.
class JUXAUTH_EXPORT SignInWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SignInWidget(QWidget* parent = nullptr);

    int signInMode() const { return m_signInMode; }

    QLineEdit* accountEdit() const { return m_edtSignInAccount; }
    QLineEdit* passwordEdit() const { return m_edtSignInPass; }
    VerifyCodeLineEdit* codeEdit() const { return m_edtSignInCode; }
    QLabel* sendCodeLabel() const { return m_lblSendCode; }
    QLabel* errorLabel() const { return m_lblErrorLabel; }
    QLabel* accountLabel() const { return m_lblAccount; }
    QPushButton* signInButton() const { return m_btnSignIn; }
    SegmentedControl* segmentedControl() const { return m_segmentedControl; }
    LoginBindPhoneWidget* bindPhoneWidget() const { return m_widLoginBindPhone; }
    QWidget* passOrCodeBlock() const { return m_widPassOrCode; }

signals:
    void sigForgotPassword();
    void sigCreateAccount();
    void sigSignInWith(QString type);
    void sigSignInSuccess(QJsonObject loginInfo);

public slots:
    void onAccountInputChanged(const QString& text);
    void onPasswordInputChanged(const QString& text);
    void onCodeInputChanged(const QString& text);
    void onGetCodeClicked();
    void onSignInClicked();
    void onCountdownTick();
    void triggerSignInFromEnter();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void fitSocialPair();
    void setUpForm();
    void makeConnections();
    void setSignInMode(int mode);
    void updateUiState();
    void showError(const QString& text);
    void signInWithCode(const QString& account, const QString& code);
    void signInWithPassword(const QString& account, const QString& password);
    void setBusy();
    void restoreSignInButton();
    void onSendCodeReply(const QByteArray& body);
    void onSendCodeError(const QString& message);
    void onLoginReply(const QByteArray& body);
    void onCodeLoginError(const QString& message);
    void onPasswordLoginError(const QString& message);
    QString modeDetail() const;

    int m_signInMode = 0;
    QString m_sessionId;
    QString m_currentAccount;
    QTimer m_countdownTimer;
    int m_countdownSeconds = 0;
    double m_pixelRatio = 1.0;

    QLabel* m_title = nullptr;
    QPushButton* m_signWithWechat = nullptr;
    QPushButton* m_signWithGoogle = nullptr;
    QPushButton* m_signWithApple = nullptr;
    QBoxLayout* m_socialPair = nullptr;
    QWidget* m_widPassOrCode = nullptr;
    SegmentedControl* m_segmentedControl = nullptr;
    QLabel* m_lblAccount = nullptr;
    QLineEdit* m_edtSignInAccount = nullptr;
    QWidget* m_passwordBlock = nullptr;
    QLabel* m_lblPassword = nullptr;
    QLabel* m_lblForgotPass = nullptr;
    QLineEdit* m_edtSignInPass = nullptr;
    QWidget* m_widSignInCode = nullptr;
    VerifyCodeLineEdit* m_edtSignInCode = nullptr;
    QLabel* m_lblSendCode = nullptr;
    QLabel* m_lblErrorLabel = nullptr;
    QPushButton* m_btnSignIn = nullptr;
    QLabel* m_lblAgree = nullptr;
    QLabel* m_lblCreteAccount = nullptr;
    LoginBindPhoneWidget* m_widLoginBindPhone = nullptr;
};

} // namespace JuxAuth
