#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QJsonObject>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace JuxAuth {

// The phone binding that the service may demand before a sign-in completes: a code sent to a
// mainland mobile number, then number and code verified; success carries the login reply.
class JUXAUTH_EXPORT LoginBindPhoneWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LoginBindPhoneWidget(QWidget* parent = nullptr);

    // Prepares the page right before its host shows it (hosts call it by name).
    Q_INVOKABLE void setSignInContext(const QString& sessionId);

    static bool isValidPhone(const QString& text);

    QLineEdit* phoneEdit() const { return m_edtPhoneNumber; }
    QLineEdit* codeEdit() const { return m_edtVerifyCode; }
    QLabel* sendCodeLabel() const { return m_lblSendCode; }
    QLabel* errorLabel() const { return m_lblErrorLabel; }
    QPushButton* bindButton() const { return m_btnBind; }

signals:
    void sigSignInSuccess(QJsonObject loginInfo);
    void sigBack();

public slots:
    void onPhoneNumberChanged(const QString& text);
    void onVerifyCodeChanged(const QString& text);
    void onGetCodeClicked();
    void onBindClicked();
    void onBackClicked();
    void onCountdownTick();

private:
    void updateUiState();
    void showError(const QString& text);
    void sendBindCode();
    void verifyBinding();
    void onSendBindCodeReply(const QByteArray& body);
    void onSendBindCodeError(const QString& message);
    void onBindReply(const QByteArray& body);
    void onBindError(const QString& message);
    static bool isValidCode(const QString& code);

    QString m_signInSessionId;
    QString m_bindSessionId;
    QTimer m_countdownTimer;
    int m_countdownSeconds = 0;

    QLabel* m_label = nullptr;
    QLabel* m_lblPhoneNumber = nullptr;
    QLineEdit* m_edtPhoneNumber = nullptr;
    QLabel* m_lblCode = nullptr;
    QLineEdit* m_edtVerifyCode = nullptr;
    QLabel* m_lblSendCode = nullptr;
    QLabel* m_lblErrorLabel = nullptr;
    QPushButton* m_btnBind = nullptr;
    QLabel* m_lblBackSignIn = nullptr;
};

} // namespace JuxAuth
