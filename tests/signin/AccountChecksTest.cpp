// The account and phone checks of the sign-in pages, and the pages' spinner.
#include "SignInFixture.h"

#include "auth/pages/AccountRequest.h"
#include "auth/pages/JuxAuthLoadingIndicator.h"
#include "auth/pages/LoginBindPhoneWidget.h"
#include "auth/pages/SignInCommon.h"
#include "auth/pages/SignInReplyFields.h"
#include "auth/pages/SignInWidget.h"
#include "auth/pages/SocialSessionReply.h"

#include <QTest>

using namespace JuxAuth;
using namespace signin_test;

namespace {

class AccountChecks : public SignInPages
{
};

struct AccountCase
{
    const char* text;
    int methods;
    bool valid;
};

TEST_F(AccountChecks, AccountsFollowTheOfferedMethods)
{
    const AccountCase cases[] = {
        {"a@b.cn", 62, true},
        {"first.last+tag@mail.example.org", 62, true},
        {"a@bcn", 62, false}, // no dot after the at sign
        {"a@b.c", 62, false}, // one-letter top-level part
        {"13800138000", 62, true},
        {"19912345678", 62, true},
        {"12800138000", 62, false},  // second digit below 3
        {"1380013800", 62, false},   // ten digits
        {"138001380001", 62, false}, // twelve digits
        {" a@b.cn", 62, false},      // leading space
        {"13800138000 ", 62, false}, // trailing space
        {"+8613800138000", 62, false},
        {"", 62, false},
        {"a@b.cn", 4, false}, // phone only
        {"13800138000", 4, true},
        {"a@b.cn", 2, true}, // e-mail only
        {"13800138000", 2, false},
        {"a@b.cn", 8 | 16 | 32, false}, // neither kind of account
        {"13800138000", 8 | 16 | 32, false},
        {"a@b.cn\n13800138000", 62, false},
        {"13800138000\n", 62, false}, // a line break after the last digit
        {"a@b.cn\n", 62, false},
    };
    for (const AccountCase& c : cases) {
        setLoginMethods(c.methods, m_dir.path());
        EXPECT_EQ(isValidAccount(QString::fromUtf8(c.text)), c.valid) << c.text << " methods " << c.methods;
    }
}

TEST_F(AccountChecks, PhoneBindingTakesOnlyMainlandNumbersWhateverTheMethods)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {{"13800138000", true},  {"+8613800138", false}, {"138 0013 80", false},
                 {"12800138000", false}, {"1380013800", false},  {"", false},
                 {"a@b.cn", false},      {"13800138000\n", false}};
    for (int methods : {2, 62}) {
        setLoginMethods(methods, m_dir.path());
        for (const auto& c : cases)
            EXPECT_EQ(LoginBindPhoneWidget::isValidPhone(QString::fromUtf8(c.text)), c.valid) << c.text;
    }
}

TEST_F(AccountChecks, PasswordsTravelAsLowerCaseSha1Hex)
{
    const struct
    {
        const char* password;
        const char* digest;
    } cases[] = {{"Secret123", "1561482c1292222496d39bb43eb61619184a51c9"},
                 {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
                 {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"}};
    for (const auto& c : cases)
        EXPECT_EQ(JuxAuth::passwordDigest(QString::fromUtf8(c.password)), QLatin1String(c.digest));
}

TEST_F(AccountChecks, ReplyMembersOfTheWrongTypeReadAsMissing)
{
    const QJsonObject reply =
        SignInReplyFields::parseObject(R"({"state":"2","sid":7,"url":["x"],"session_id":"s-1"})");
    EXPECT_EQ(SignInReplyFields::replyState(reply, -1), -1);
    EXPECT_TRUE(SignInReplyFields::replyText(reply, QStringLiteral("sid")).isEmpty());
    EXPECT_TRUE(SignInReplyFields::replyText(reply, QStringLiteral("url")).isEmpty());
    EXPECT_EQ(SignInReplyFields::replyText(reply, QStringLiteral("session_id")), QStringLiteral("s-1"));
    EXPECT_TRUE(SignInReplyFields::parseObject("<html>busy</html>").isEmpty());
    EXPECT_TRUE(SignInReplyFields::parseObject("[1,2]").isEmpty());
}

TEST(AccountLoadingIndicator, TurnsClockwiseAndStaysWithinOneTurn)
{
    LoadingIndicator spinner;
    EXPECT_EQ(spinner.size(), QSize(20, 20));
    EXPECT_TRUE(spinner.isTurning());
    QList<int> angles{spinner.angle()};
    while (angles.size() < 80) {
        QTest::qWait(5);
        if (spinner.angle() != angles.last())
            angles.append(spinner.angle());
    }
    // Each step goes back by whole steps of 5 degrees (a busy loop may merge ticks), wrapping
    // from 0 to 355 rather than going negative.
    bool wrapped = false;
    for (int i = 0; i < angles.size(); ++i) {
        EXPECT_GE(angles[i], 0);
        EXPECT_LT(angles[i], 360);
        EXPECT_EQ(angles[i] % 5, 0);
        if (i > 0) {
            const int back = (angles[i - 1] - angles[i] + 360) % 360;
            EXPECT_TRUE(back > 0 && back < 180) << angles[i - 1] << " -> " << angles[i];
            wrapped = wrapped || angles[i] > angles[i - 1];
        }
    }
    EXPECT_TRUE(wrapped);
    spinner.setSize(32);
    EXPECT_EQ(spinner.size(), QSize(32, 32));
}

} // namespace

namespace {

TEST(SocialSessionReplyReading, OnlyNamedSessionsWithWebAddressesAreUsable)
{
    const struct
    {
        const char* body;
        SocialSessionReply::Outcome outcome;
        bool qrCode;
    } cases[] = {
        {R"({"sid":"s","url":"https://id.example.com/a"})", SocialSessionReply::Usable, false},
        {R"({"sid":"s","url":"HTTP://id.example.com/a","type":"qrcode"})", SocialSessionReply::Usable, true},
        {R"({"sid":"s","url":"https://id.example.com/a","type":7})", SocialSessionReply::Usable, false},
        {R"({"sid":"s","url":"file:///etc/passwd"})", SocialSessionReply::NoLoginUrl, false},
        {R"j({"sid":"s","url":"javascript:alert(1)"})j", SocialSessionReply::NoLoginUrl, false},
        {R"({"sid":"s","url":"https:///no-host"})", SocialSessionReply::NoLoginUrl, false},
        {R"({"sid":"s","url":"/usr/bin/xterm"})", SocialSessionReply::NoLoginUrl, false},
        {R"({"sid":"s","url":{"href":"https://a.example"}})", SocialSessionReply::NoLoginUrl, false},
        {R"({"sid":"s"})", SocialSessionReply::NoLoginUrl, false},
        {R"({"sid":1,"url":"https://a.example"})", SocialSessionReply::NoSessionId, false},
        {R"({"url":"https://a.example"})", SocialSessionReply::NoSessionId, false},
        {"<html>", SocialSessionReply::NoSessionId, false},
    };
    for (const auto& c : cases) {
        const SocialSessionReply reply = SocialSessionReply::parse(c.body);
        EXPECT_EQ(reply.outcome, c.outcome) << c.body;
        EXPECT_EQ(reply.qrCode, c.qrCode) << c.body;
        EXPECT_EQ(reply.loginUrl.isEmpty(), c.outcome != SocialSessionReply::Usable) << c.body;
    }
    const QString tooLong =
        QStringLiteral("https://a.example/") + QString(SocialSessionReply::kMaxLoginUrlLength, 'a');
    EXPECT_FALSE(SocialSessionReply::isOpenableLoginUrl(tooLong));
}

} // namespace
