#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>
#include <QWidget>

// The first page of account deletion: a one-time verification by the bound phone, else the bound
// WeChat account, else the e-mail address, for the purpose "DeleteAccount".
class JUXAUTH_EXPORT DeleteAccountVerifyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeleteAccountVerifyWidget(QWidget* parent = nullptr);
    ~DeleteAccountVerifyWidget() override;

    // The verification widget it chose.
    QWidget* verificationWidget() const { return m_verification; }

signals:
    void verificationCompleted(QString sessionId);
    void verificationFailed(QString error);

public slots:
    void onVerificationCompleted(QString sessionId);
    void onVerificationFailed(QString error);

private:
    QWidget* m_verification = nullptr;
};
