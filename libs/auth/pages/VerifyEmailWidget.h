#pragma once

#include "auth/pages/VerifyCodePage.h"

// Proves that the user reads an e-mail address: a code sent there, typed back.
class JUXAUTH_EXPORT VerifyEmailWidget : public VerifyCodePage
{
    Q_OBJECT
public:
    explicit VerifyEmailWidget(QWidget* parent = nullptr);
    ~VerifyEmailWidget() override;

    void setVerifyFor(const QString& verifyFor);
    // A fixed address: filled in and read-only.
    void setEmail(const QString& email);
    void setTitle(const QString& title);
    QString verifyForTag() const { return verifyFor; }

protected:
    QString account() const override;
    QString sendInputError() const override;
    QString verifyInputError() const override;
    QString purpose() const override { return verifyFor; }

private:
    QString verifyFor = QStringLiteral("BindEmailVey");
};

// The new address of a first e-mail binding.
class JUXAUTH_EXPORT VerifyNewEmailWidget : public VerifyEmailWidget
{
    Q_OBJECT
public:
    explicit VerifyNewEmailWidget(QWidget* parent = nullptr);
};

// The new address of an e-mail change.
class JUXAUTH_EXPORT VerifyNewEmailWidgetForChange : public VerifyEmailWidget
{
    Q_OBJECT
public:
    explicit VerifyNewEmailWidgetForChange(QWidget* parent = nullptr);
};

// The address bound now, taken from the profile when it has one.
class JUXAUTH_EXPORT VerifyOldEmailWidget : public VerifyEmailWidget
{
    Q_OBJECT
public:
    explicit VerifyOldEmailWidget(QWidget* parent = nullptr);
};
