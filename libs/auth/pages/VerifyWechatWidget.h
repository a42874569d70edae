#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>
#include <QTimer>
#include <QWidget>

class JuxQrCodeWidget;
class QLabel;
class QVBoxLayout;

namespace JuxAuth {
class LoadingIndicator;
}

// Proves the user's WeChat account: a QR code from the service, scanned and confirmed in WeChat,
// found out by polling.
class JUXAUTH_EXPORT VerifyWechatWidget : public QWidget
{
    Q_OBJECT
public:
    // The most bytes a QR code holds; a longer text cannot be shown.
    static constexpr int kMaxQrBytes = 2953;

    explicit VerifyWechatWidget(QWidget* parent = nullptr);
    ~VerifyWechatWidget() override;

    void setVerifyFor(const QString& verifyFor);
    QString verifyForTag() const { return verifyFor; }
    QLabel* titleLabel() const { return title; }
    // The code on screen, or null.
    JuxQrCodeWidget* qrCodeWidget() const;
    // The line under the code (or the failure line), or null.
    QLabel* instructionLabel() const;
    // The spinner while the code is fetched, or null.
    JuxAuth::LoadingIndicator* loadingIndicator() const;

signals:
    void verificationCompleted(QString sessionId);
    void verificationFailed(QString error);

public slots:
    void startVerification();
    void checkVerificationResult();

private:
    void clearContent();
    void onQrReply(const QByteArray& body);
    void onPollReply(const QByteArray& body);
    void showCentredLine(const QString& text);
    void showConnecting();

    QLabel* title = nullptr;
    QLabel* lblStatus = nullptr;
    QTimer pollTimer;
    QString sessionId;
    QWidget* contentWidget = nullptr;
    QVBoxLayout* contentBox = nullptr;
    QString verifyFor = QStringLiteral("BindPhoneVeyOld");
};
