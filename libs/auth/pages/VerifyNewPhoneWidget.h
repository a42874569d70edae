#pragma once

#include "auth/pages/VerifyCodePage.h"

// Verifies a new phone number and then binds it with the proof of the old identity; it reports
// completion only once the number is bound.
class JUXAUTH_EXPORT VerifyNewPhoneWidget : public VerifyCodePage
{
    Q_OBJECT
public:
    explicit VerifyNewPhoneWidget(QWidget* parent = nullptr);
    ~VerifyNewPhoneWidget() override;

    void setOldSessionId(const QString& id);
    QString phoneNumber() const;

public slots:
    void onPhoneNumberChanged();

protected:
    QString account() const override { return phoneNumber(); }
    QString sendInputError() const override;
    QString verifyInputError() const override;
    QString purpose() const override { return QStringLiteral("BindPhoneVeyNew"); }
    void onCodeAccepted() override;

private:
    void updateSendCodeButton();
    bool phoneValid() const;

    QString oldSessionId;
};
