// The three code pages (e-mail, old phone, new phone) against the scripted service: what each
// send and verify reply shows, what the requests carry, the checks before any request, and the
// new phone's bind step.
#include "PagesFixture.h"

#include "auth/pages/VerifyEmailWidget.h"
#include "auth/pages/VerifyNewPhoneWidget.h"
#include "auth/pages/VerifyOldPhoneWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace authpages_test;

namespace {

enum class Kind
{
    Email,
    OldPhone,
    NewPhone,
};

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Email:
        return "e-mail";
    case Kind::OldPhone:
        return "old phone";
    case Kind::NewPhone:
        return "new phone";
    }
    return "";
}

// A page of the kind with an account ready to be sent to.
std::unique_ptr<VerifyCodePage> makePage(Kind kind)
{
    switch (kind) {
    case Kind::Email: {
        auto page = std::make_unique<VerifyEmailWidget>();
        page->accountField()->setText(QStringLiteral("  new@example.com "));
        return page;
    }
    case Kind::OldPhone:
        return std::make_unique<VerifyOldPhoneWidget>();
    case Kind::NewPhone: {
        auto page = std::make_unique<VerifyNewPhoneWidget>();
        page->accountField()->setText(QStringLiteral("13800138000"));
        return page;
    }
    }
    return nullptr;
}

class VerifyCodePages : public AccountPages
{
protected:
    void SetUp() override
    {
        AccountPages::SetUp();
        signInWith(QStringLiteral("13900139000"), QStringLiteral("old@example.com"));
    }

    // Sends a code with a reply that carries a session id.
    void sendCode(VerifyCodePage* page, const QString& id = QStringLiteral("code-session"))
    {
        serve(kVerifySend, Body::json({{QStringLiteral("session_id"), id}}));
        const int before = m_server.requestCount(kVerifySend);
        page->sendButton()->click();
        ASSERT_TRUE(m_server.waitForRequests(before + 1, 5000, kVerifySend));
        ASSERT_TRUE(waitFor([page] { return page->sendButton()->text().startsWith(QStringLiteral("Resend")); }));
    }
};

} // namespace

TEST_F(VerifyCodePages, SendRepliesShowTheirMessage)
{
    struct Case
    {
        const char* name;
        Body reply;
        QString email;
        QString oldPhone;
        QString newPhone;
    };
    const QString tooOften = QStringLiteral("Sending too frequently. Please try again later.");
    const QString failed = QStringLiteral("Failed to send verification code");
    const Case cases[] = {
        {"state 6", Body::json({{"state", 6}}), tooOften, tooOften, tooOften},
        {"state 7", Body::json({{"state", 7}}), QStringLiteral("Account already registered"), failed,
         QStringLiteral("This phone number is already bound to another account")},
        {"state 5", Body::json({{"state", 5}}), failed, failed, failed},
        {"empty object", Body::json({}), failed, failed, failed},
        {"JSON but no object", Body::raw("[1, 2]"), failed, failed, failed},
        // The network layer turns a body that is no JSON at all into a failure of its own.
        {"not JSON", Body::raw("<html>busy</html>"), QStringLiteral("Invalid JSON in reply"),
         QStringLiteral("Invalid JSON in reply"), QStringLiteral("Invalid JSON in reply")},
        {"session id as a number", Body::json({{"session_id", 42}}), failed, failed, failed},
        {"state as text, no id", Body::json({{"state", "6"}}), failed, failed, failed},
        {"service error with markup", Body::json({{"error", "<b>down</b>"}}), QStringLiteral("<b>down</b>"),
         QStringLiteral("<b>down</b>"), QStringLiteral("<b>down</b>")},
    };
    for (Kind kind : {Kind::Email, Kind::OldPhone, Kind::NewPhone}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kindName(kind)) + ": " + c.name);
            auto page = makePage(kind);
            serve(kVerifySend, c.reply);
            const int before = m_server.requestCount(kVerifySend);
            page->sendButton()->click();
            ASSERT_TRUE(m_server.waitForRequests(before + 1, 5000, kVerifySend));
            ASSERT_TRUE(waitFor([&] { return page->sendButton()->isEnabled(); }));
            const QString expected = kind == Kind::Email ? c.email : kind == Kind::OldPhone ? c.oldPhone : c.newPhone;
            EXPECT_EQ(page->errorLabel()->text(), expected);
            EXPECT_FALSE(page->errorLabel()->isHidden());
            EXPECT_EQ(page->errorLabel()->textFormat(), Qt::PlainText);
            EXPECT_EQ(page->sendButton()->text(), QStringLiteral("Get Code"));
        }
    }
}

TEST_F(VerifyCodePages, SendCarriesPurposeTypeAndTrimmedAccount)
{
    struct Case
    {
        Kind kind;
        QString verifyFor;
        QString verifyType;
        QString account;
        QString countdown;
    };
    const Case cases[] = {
        {Kind::Email, "BindEmailVey", "Email", "new@example.com", "Resend (59)"},
        {Kind::OldPhone, "BindPhoneVeyOld", "Phone", "13900139000", "Resend (59)"},
        {Kind::NewPhone, "BindPhoneVeyNew", "Phone", "13800138000", "Resend (60s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kindName(c.kind));
        auto page = makePage(c.kind);
        sendCode(page.get());
        const QJsonObject body = lastBody(kVerifySend);
        EXPECT_EQ(body.value("verifyFor").toString(), c.verifyFor);
        EXPECT_EQ(body.value("verifyType").toString(), c.verifyType);
        EXPECT_EQ(body.value("account").toString(), c.account);
        EXPECT_EQ(page->sendButton()->text(), c.countdown);
        EXPECT_FALSE(page->sendButton()->isEnabled());
        // A click while the countdown runs sends nothing.
        page->onSendCodeClicked();
        authsession_test::AccountSession::settle(50);
        EXPECT_EQ(m_server.requestCount(kVerifySend), 1);
        m_server.clearRequests();
    }
}

TEST_F(VerifyCodePages, CountdownFreesTheButtonAtTheSixtiethTick)
{
    for (Kind kind : {Kind::Email, Kind::OldPhone, Kind::NewPhone}) {
        SCOPED_TRACE(kindName(kind));
        auto page = makePage(kind);
        sendCode(page.get());
        // The first step ran at once; 59 more ticks leave it still counting, the 60th frees it.
        for (int tick = 1; tick < 60; ++tick) {
            page->updateCountdown();
        }
        EXPECT_FALSE(page->sendButton()->isEnabled());
        EXPECT_EQ(page->sendButton()->text(),
                  kind == Kind::NewPhone ? QStringLiteral("Resend (1s)") : QStringLiteral("Resend (0)"));
        page->updateCountdown();
        EXPECT_TRUE(page->sendButton()->isEnabled());
        EXPECT_EQ(page->sendButton()->text(), QStringLiteral("Get Code"));
    }
}

TEST_F(VerifyCodePages, VerifyRepliesShowTheirMessage)
{
    struct Case
    {
        const char* name;
        Body reply;
        QString email;
        QString oldPhone;
        QString newPhone;
    };
    const QString failed = QStringLiteral("Verification failed");
    const Case cases[] = {
        {"state 3", Body::json({{"state", 3}}), QStringLiteral("Session timeout"), QStringLiteral("Session timeout"),
         QStringLiteral("Session timeout")},
        {"state 4", Body::json({{"state", 4}}), failed, failed, failed},
        {"state 7", Body::json({{"state", 7}}), QStringLiteral("Account already registered"), failed, failed},
        {"state 9", Body::json({{"state", 9}}), failed, failed, failed},
        {"no state", Body::json({}), QStringLiteral("Network error"), QStringLiteral("Network error"), failed},
        {"JSON but no object", Body::raw("[]"), QStringLiteral("Network error"), QStringLiteral("Network error"),
         failed},
        {"state as text", Body::json({{"state", "2"}}), QStringLiteral("Network error"),
         QStringLiteral("Network error"), failed},
        {"service error", Body::json({{"error", "<i>later</i>"}}), QStringLiteral("<i>later</i>"),
         QStringLiteral("<i>later</i>"), QStringLiteral("<i>later</i>")},
    };
    for (Kind kind : {Kind::Email, Kind::OldPhone, Kind::NewPhone}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kindName(kind)) + ": " + c.name);
            auto page = makePage(kind);
            sendCode(page.get());
            page->codeField()->setText(QStringLiteral("123456"));
            QSignalSpy completed(page.get(), &VerifyCodePage::verificationCompleted);
            serve(kVerifyCode, c.reply);
            page->confirmButton()->click();
            ASSERT_TRUE(waitFor([&] { return page->confirmButton()->isEnabled(); }));
            const QString expected = kind == Kind::Email ? c.email : kind == Kind::OldPhone ? c.oldPhone : c.newPhone;
            EXPECT_EQ(page->errorLabel()->text(), expected);
            EXPECT_EQ(page->confirmButton()->text(), QStringLiteral("Verify"));
            EXPECT_EQ(completed.count(), 0);
        }
    }
}

TEST_F(VerifyCodePages, AcceptedCodeHandsOnTheSessionId)
{
    for (Kind kind : {Kind::Email, Kind::OldPhone}) {
        SCOPED_TRACE(kindName(kind));
        auto page = makePage(kind);
        sendCode(page.get(), QStringLiteral("proof-1"));
        page->codeField()->setText(QStringLiteral("654321"));
        QSignalSpy completed(page.get(), &VerifyCodePage::verificationCompleted);
        serve(kVerifyCode, Body::json({{"state", 2}}));
        page->confirmButton()->click();
        ASSERT_TRUE(completed.wait(5000));
        EXPECT_EQ(completed.first().first().toString(), QStringLiteral("proof-1"));
        const QJsonObject body = lastBody(kVerifyCode);
        EXPECT_EQ(body.value("sessionID").toString(), QStringLiteral("proof-1"));
        EXPECT_EQ(body.value("verifyCode").toString(), QStringLiteral("654321"));
        EXPECT_EQ(body.value("account").toString(),
                  kind == Kind::Email ? QStringLiteral("new@example.com") : QStringLiteral("13900139000"));
    }
}

TEST_F(VerifyCodePages, InputChecksComeBeforeAnyRequest)
{
    struct Case
    {
        const char* name;
        Kind kind;
        QString account;
        bool send; // else verify
        QString expected;
    };
    const Case cases[] = {
        {"e-mail send without address", Kind::Email, "   ", true, "Please enter email address"},
        {"e-mail verify without address", Kind::Email, "", false, "Please enter email address"},
        {"e-mail verify without code", Kind::Email, "a@b.cn", false, "Please enter verification code"},
        {"old phone verify without code", Kind::OldPhone, "", false, "Please enter verification code"},
        {"new phone of ten digits", Kind::NewPhone, "1380013800", true, "Please enter a valid phone number"},
        {"new phone starting 12", Kind::NewPhone, "12800138000", true, "Please enter a valid phone number"},
        {"new phone equal to the bound one", Kind::NewPhone, "13900139000", true,
         "New phone number cannot be the same as current phone number"},
        {"new phone verify with bad number", Kind::NewPhone, "1234", false, "Please enter a valid phone number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = makePage(c.kind);
        if (c.kind != Kind::OldPhone) {
            page->accountField()->setText(c.account);
        }
        if (c.send) {
            page->onSendCodeClicked();
        } else {
            page->onVerifyClicked();
        }
        EXPECT_EQ(page->errorLabel()->text(), c.expected);
        EXPECT_FALSE(page->errorLabel()->isHidden());
    }
    // A code typed before any was requested.
    for (Kind kind : {Kind::Email, Kind::OldPhone, Kind::NewPhone}) {
        SCOPED_TRACE(kindName(kind));
        auto page = makePage(kind);
        page->codeField()->setText(QStringLiteral("123456"));
        page->onVerifyClicked();
        EXPECT_EQ(page->errorLabel()->text(), QStringLiteral("Please get verification code first"));
    }
    settle(50);
    EXPECT_EQ(m_server.requestCount(), 0);
}

TEST_F(VerifyCodePages, NewPhoneSendButtonFollowsTheNumber)
{
    VerifyNewPhoneWidget page;
    EXPECT_FALSE(page.sendButton()->isEnabled());
    struct Case
    {
        QString typed;
        bool enabled;
    };
    const Case cases[] = {{"1380013800", false}, {"12800138000", false}, {"13800138000", true},
                          {"138001380001", true /* held to eleven */}, {"abcdefghijk", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        page.accountField()->setText(c.typed);
        EXPECT_EQ(page.sendButton()->isEnabled(), c.enabled);
    }
}

TEST_F(VerifyCodePages, NewPhoneCompletesOnlyOnceBound)
{
    struct Case
    {
        const char* name;
        Body bindReply;
        bool completed;
        QString failure;
    };
    const Case cases[] = {
        {"bound", Body::json({{"state", 2}}), true, QString()},
        {"refused", Body::json({{"state", 5}}), false, QStringLiteral("Phone binding failed")},
        {"no state", Body::json({}), false, QStringLiteral("Phone binding failed")},
        {"JSON but no object", Body::raw("[]"), false, QStringLiteral("Phone binding failed")},
        {"service error", Body::json({{"error", "quota"}}), false, QStringLiteral("quota")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VerifyNewPhoneWidget page;
        page.setOldSessionId(QStringLiteral("old-proof"));
        page.accountField()->setText(QStringLiteral("13800138000"));
        sendCode(&page, QStringLiteral("new-proof"));
        page.codeField()->setText(QStringLiteral("111111"));
        serve(kVerifyCode, Body::json({{"state", 2}}));
        serve(kBindPhone, c.bindReply);
        QSignalSpy completed(&page, &VerifyCodePage::verificationCompleted);
        QSignalSpy failed(&page, &VerifyCodePage::verificationFailed);
        page.confirmButton()->click();
        ASSERT_TRUE(waitFor([&] { return completed.count() + failed.count() > 0; }));
        const QJsonObject bind = lastBody(kBindPhone);
        EXPECT_EQ(bind.value("verifySessionOld").toString(), QStringLiteral("old-proof"));
        EXPECT_EQ(bind.value("verifySessionNew").toString(), QStringLiteral("new-proof"));
        if (c.completed) {
            EXPECT_EQ(completed.first().first().toString(), QStringLiteral("new-proof"));
        } else {
            EXPECT_EQ(failed.first().first().toString(), c.failure);
            // The dialog shows bind failures; the page's own line stays quiet.
            EXPECT_TRUE(page.errorLabel()->isHidden());
        }
        EXPECT_EQ(page.confirmButton()->text(), QStringLiteral("Verify"));
        EXPECT_TRUE(page.confirmButton()->isEnabled());
        EXPECT_EQ(page.phoneNumber(), QStringLiteral("13800138000"));
    }
}

TEST_F(VerifyCodePages, EmailVariantsCarryTheirPurposeAndAddress)
{
    VerifyOldEmailWidget old;
    EXPECT_EQ(old.accountField()->text(), QStringLiteral("old@example.com"));
    EXPECT_TRUE(old.accountField()->isReadOnly());
    EXPECT_EQ(old.verifyForTag(), QStringLiteral("BindEmailVeyOld"));
    EXPECT_EQ(old.titleLabel()->text(), QStringLiteral("Verify Current Email"));
    VerifyNewEmailWidgetForChange change;
    EXPECT_EQ(change.verifyForTag(), QStringLiteral("BindEmailVeyNew"));
    EXPECT_TRUE(change.accountField()->text().isEmpty());
    EXPECT_FALSE(change.accountField()->isReadOnly());

    signInWith(QStringLiteral("13900139000"), QString());
    VerifyOldEmailWidget withoutEmail;
    EXPECT_TRUE(withoutEmail.accountField()->text().isEmpty());
    EXPECT_FALSE(withoutEmail.accountField()->isReadOnly());
}
