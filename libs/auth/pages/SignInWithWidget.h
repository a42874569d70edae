#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace JuxAuth {

// Sign-in through WeChat, Google or Apple: the service opens a social session for a challenge,
// the page opens its address in the browser or shows it as a QR code, then polls the service
// once a second until the session is confirmed or fails.
class JUXAUTH_EXPORT SignInWithWidget : public QWidget
{
    Q_OBJECT
public:
    SignInWithWidget(const QString& type, QWidget* parent = nullptr);

    QString signInType() const { return m_signInType; }
    QWidget* centerContent() const { return m_centerContent; }
    QLabel* tipsLabel() const { return m_lblSignInWithTips; }
    QLabel* titleLabel() const { return m_title; }
    QString loginUrl() const { return m_loginUrl; }
    bool isPolling() const { return m_pollTimer.isActive(); }

signals:
    void sigBackSignIn();
    void sigSignInSuccess(QJsonObject loginInfo);

private:
    void startSession();
    void onSessionCreated(const QByteArray& body);
    void showLoginPage();
    void pollSession();
    void onPollReply(const QByteArray& body);
    void showFailure(const QString& text);
    void setCenterContent(QWidget* view);
    void onTipsLinkActivated(const QString& link);
    bool openLoginUrl();
    QString browserMarkup(const QString& headline) const;
    QWidget* makeLoadingView();
    QWidget* makeQrCodeView();
    QWidget* makeConfirmView();
    QWidget* makeFailureView(const QString& text);

    QString m_signInType;
    QString m_codeVerifier;
    QString m_challengeCode;
    QTimer m_pollTimer;
    QPointer<QWidget> m_centerContent;
    QString m_loginUrl;
    int m_showQrCode = 0;
    QString m_socialSessionId;
    bool m_confirmShown = false;
    bool m_qrShown = false;

    QLabel* m_title = nullptr;
    QWidget* m_centerWidget = nullptr;
    QVBoxLayout* m_centerLayout = nullptr;
    QLabel* m_lblSignInWithTips = nullptr;
    QLabel* m_lblBackSignIn = nullptr;
    QLabel* m_lblAgree = nullptr;
};

} // namespace JuxAuth
