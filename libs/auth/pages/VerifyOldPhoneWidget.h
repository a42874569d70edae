#pragma once

#include "auth/pages/VerifyCodePage.h"

// Proves that the user holds the phone bound to the account: a code sent to it, typed back.
class JUXAUTH_EXPORT VerifyOldPhoneWidget : public VerifyCodePage
{
    Q_OBJECT
public:
    explicit VerifyOldPhoneWidget(QWidget* parent = nullptr);
    ~VerifyOldPhoneWidget() override;

    void setVerifyFor(const QString& verifyFor);
    QString verifyForTag() const { return verifyFor; }

protected:
    QString account() const override;
    QString sendInputError() const override { return QString(); }
    QString verifyInputError() const override;
    QString purpose() const override { return verifyFor; }

private:
    QString verifyFor = QStringLiteral("BindPhoneVeyOld");
};
