// The question a feature asks when its request failed because nobody is signed in.
#include "PagesFixture.h"

#include "auth/pages/LoginDialog.h"
#include "auth/pages/SignInOffer.h"
#include "support/MsgBoxAnswerer.h"

#include <QWidget>

using JuxAuth::LoginDialog;
using JuxAuth::SignInOffer;

namespace {

class SignInOfferTest : public AccountPages
{
protected:
    void TearDown() override
    {
        delete LoginDialog::current();
        AccountPages::TearDown();
    }
};

TEST(SignInOfferText, OnlyFailuresThatASignInMendsAsk)
{
    struct Case
    {
        const char* error;
        bool asks;
    };
    const Case cases[] = {
        {"Translation failed: Sign in to use this feature", true},
        {"Translation failed: Your sign-in has expired: sign in again", true},
        {"Sign in to use this feature", true},
        {"Your sign-in could not be renewed: Connection refused", false},
        {"Translation failed!", false},
        {"Sign in to use this feature? Read the guide", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SignInOffer::isSignInNeeded(QString::fromLatin1(c.error)), c.asks) << c.error;
    }
}

TEST_F(SignInOfferTest, SignInOpensTheSignInWindowAndNotNowNothing)
{
    QWidget owner;
    {
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonCancel, false);
        ASSERT_TRUE(SignInOffer::offerFor(QStringLiteral("Translation failed: Sign in to use this feature"), &owner));
        // The answer is given within the answerer's turn that records the message.
        ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
        EXPECT_EQ(LoginDialog::current(), nullptr);
    }
    MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
    ASSERT_TRUE(SignInOffer::offerFor(QStringLiteral("Translation failed: Your sign-in has expired: sign in again"), &owner));
    ASSERT_TRUE(waitFor([&] { return LoginDialog::current() != nullptr; }));
    EXPECT_EQ(answerer.messages.size(), 1);
}

TEST_F(SignInOfferTest, FailuresOfManyRequestsAskOnce)
{
    QWidget owner;
    MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(SignInOffer::offerFor(QStringLiteral("Translation failed: Sign in to use this feature"), &owner));
    }
    EXPECT_FALSE(SignInOffer::offerFor(QStringLiteral("Network request failed"), &owner));
    EXPECT_EQ(owner.findChildren<JuxMsgBox*>(QStringLiteral("SignInOffer")).size(), 1);
    ASSERT_TRUE(waitFor([&] { return LoginDialog::current() != nullptr; }));
    EXPECT_EQ(answerer.messages.size(), 1);
}

} // namespace
