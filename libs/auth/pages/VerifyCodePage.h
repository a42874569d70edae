#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// What the three code pages (e-mail, old phone, new phone) share: a code sent to an account,
// a resend countdown, the code checked by the service, the session id handed on as proof.
class JUXAUTH_EXPORT VerifyCodePage : public QWidget
{
    Q_OBJECT
public:
    ~VerifyCodePage() override;

    QLabel* titleLabel() const { return m_title; }
    QLineEdit* accountField() const { return m_accountField; }
    QLineEdit* codeField() const { return m_codeField; }
    QPushButton* sendButton() const { return m_sendButton; }
    QPushButton* confirmButton() const { return m_confirmButton; }
    QLabel* errorLabel() const { return m_errorLabel; }

signals:
    void verificationCompleted(QString sessionId);
    void verificationFailed(QString error);

public slots:
    void onSendCodeClicked();
    void onVerifyClicked();
    void updateCountdown();

public:
    struct Texts
    {
        QString verifyType;         // "Email" or "Phone"
        QString sendState7;         // send refused with state 7
        QString verifyState7;       // verify refused with state 7
        QString verifyWithoutState; // verify reply without "state"
        bool countBeforeDecrement = false;
        QString countdownText;      // holds %1
    };

    // The six-digit code field of the phone pages.
    static QLineEdit* makeDigitsField();

protected:
    VerifyCodePage(QWidget* parent, QLineEdit* accountField, QLineEdit* codeField, const QString& confirmName,
                   const Texts& texts);

    // The account to send to; empty text from sendInputError() allows the send.
    virtual QString account() const = 0;
    virtual QString sendInputError() const = 0;
    // The checks before a verify request, in order; empty allows it.
    virtual QString verifyInputError() const = 0;
    virtual QString purpose() const = 0;
    // A verify reply with state 2.
    virtual void onCodeAccepted();
    bool eventFilter(QObject* watched, QEvent* event) override;

    void showError(const QString& text);
    void hideError();
    void restoreSendButton();
    void restoreConfirmButton();
    QString sessionId() const { return m_sessionId; }
    int countdownSeconds() const { return m_countdownSeconds; }

private:
    void onSendReply(const QByteArray& body);
    void onVerifyReply(const QByteArray& body);

    QLabel* m_title = nullptr;
    QLineEdit* m_accountField = nullptr;
    QLineEdit* m_codeField = nullptr;
    QPushButton* m_sendButton = nullptr;
    QLabel* m_errorLabel = nullptr;
    QPushButton* m_confirmButton = nullptr;
    Texts m_texts;
    QTimer m_countdownTimer;
    int m_countdownSeconds = 0;
    QString m_sessionId;
};
