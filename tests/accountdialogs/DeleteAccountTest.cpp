// Account deletion: the verification chosen from the bound accounts, the deletion request with the
// verification session, and which replies count as a done deletion (only a confirming JSON
// object; an HTML page or a cut-off text never signs the user out).
#include "DialogsFixture.h"

#include "auth/pages/DeleteAccountConfirmWidget.h"
#include "auth/pages/DeleteAccountDialog.h"
#include "auth/pages/DeleteAccountVerifyWidget.h"
#include "auth/pages/VerifyEmailWidget.h"
#include "auth/pages/VerifyOldPhoneWidget.h"
#include "auth/pages/VerifyWechatWidget.h"
#include "support/LogCapture.h"
#include "support/MsgBoxAnswerer.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace accountdialogs_test;
using authpages_test::Body;

namespace {

class DeleteAccount : public AccountDialogs
{
protected:
    // The dialog on its confirm page, as after a completed verification.
    std::unique_ptr<DeleteAccountDialog> confirmed(const QString& sessionId)
    {
        auto dialog = std::make_unique<DeleteAccountDialog>(nullptr);
        dialog->onVerificationCompleted(sessionId);
        return dialog;
    }
};

} // namespace

TEST_F(DeleteAccount, VerifiesByPhoneElseWechatElseEmail)
{
    struct Case
    {
        const char* name;
        QString phone, email, wechat;
        const char* widgetClass;
        const char* heading;
    };
    const Case cases[] = {
        {"phone and wechat", "13800138000", "a@example.com", "Wei", "VerifyOldPhoneWidget", "Use phone number to verify"},
        {"only wechat", "", "", "Wei", "VerifyWechatWidget", "Use WeChat to verify"},
        {"wechat and email", "", "a@example.com", "Wei", "VerifyWechatWidget", "Use WeChat to verify"},
        {"only email", "", "a@example.com", "", "VerifyEmailWidget", "Use email to verify"},
        {"nothing bound", "", "", "", "VerifyEmailWidget", "Use email to verify"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signInAs(c.phone, c.email, c.wechat);
        DeleteAccountVerifyWidget page;
        QWidget* verification = page.verificationWidget();
        ASSERT_NE(verification, nullptr);
        EXPECT_STREQ(verification->metaObject()->className(), c.widgetClass);
        EXPECT_EQ(verification->parentWidget()->objectName(), "verifyWidget");
        // One heading above the way of verifying, centred whichever way it is.
        const QList<QLabel*> headings = page.findChildren<QLabel*>(QStringLiteral("title"));
        ASSERT_EQ(headings.size(), 1);
        EXPECT_EQ(headings.first()->text(), c.heading);
        EXPECT_TRUE(headings.first()->alignment().testFlag(Qt::AlignHCenter));
        if (auto* phone = qobject_cast<VerifyOldPhoneWidget*>(verification)) {
            EXPECT_EQ(phone->verifyForTag(), "DeleteAccount");
            EXPECT_EQ(phone->titleLabel()->text(), "Use phone number to verify");
        } else if (auto* wechat = qobject_cast<VerifyWechatWidget*>(verification)) {
            EXPECT_EQ(wechat->verifyForTag(), "DeleteAccount");
        } else if (auto* email = qobject_cast<VerifyEmailWidget*>(verification)) {
            EXPECT_EQ(email->verifyForTag(), "DeleteAccount");
            EXPECT_EQ(email->titleLabel()->text(), "Use email to verify");
            EXPECT_EQ(email->accountField()->text(), c.email);
        }
    }
}

TEST_F(DeleteAccount, CompletedVerificationLeadsToTheConfirmPageAndFailureToABox)
{
    signInAs("13800138000", "", "");
    DeleteAccountDialog dialog(nullptr);
    EXPECT_EQ(dialog.stack()->currentIndex(), 0);
    {
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        emit dialog.verifyPage()->verificationFailed("Code <i>expired</i>");
        EXPECT_EQ(answerer.messages, QStringList{"Code <i>expired</i>"});
    }
    EXPECT_EQ(dialog.stack()->currentIndex(), 0);
    emit dialog.verifyPage()->verificationCompleted("vs-7");
    EXPECT_EQ(dialog.stack()->currentIndex(), 1);
}

TEST_F(DeleteAccount, RepliesThatConfirmTheDeletionAndThoseThatDoNot)
{
    signInAs("13800138000", "", "");
    struct Case
    {
        const char* name;
        velmo::test::HttpResponse response;
        bool accepted;
        QString error; // shown under the button when not accepted; empty: any network text
    };
    const Case cases[] = {
        {"state 2", velmo::test::HttpResponse::json({{"state", 2}}), true, ""},
        {"empty object", velmo::test::HttpResponse::json({}), true, ""},
        {"unrelated members only", velmo::test::HttpResponse::json({{"requestId", "r-1"}}), true, ""},
        {"state 1", velmo::test::HttpResponse::json({{"state", 1}}), false, "Failed to delete account"},
        {"state 1 with message", velmo::test::HttpResponse::json({{"state", 1}, {"message", "Pending orders"}}), false,
         "Pending orders"},
        {"message only", velmo::test::HttpResponse::json({{"message", "Try later"}}), false, "Try later"},
        {"state as text", velmo::test::HttpResponse::json({{"state", "2"}}), false, "Failed to delete account"},
        {"html page", velmo::test::HttpResponse::raw(200, "<html><body>Bad gateway</body></html>", "text/html"), false,
         "Failed to delete account"},
        {"empty body", velmo::test::HttpResponse::raw(200, "", "application/json"), false, "Failed to delete account"},
        {"array", velmo::test::HttpResponse::raw(200, "[]", "application/json"), false, "Failed to delete account"},
        {"cut-off object", velmo::test::HttpResponse::raw(200, "{\"state\": 2", "application/json"), false, ""},
        {"service error", velmo::test::HttpResponse::json({{"error", "Account locked"}}), false, "Account locked"},
        {"server failure", velmo::test::HttpResponse::raw(503, "Service Unavailable"), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.clearRequests();
        const velmo::test::HttpResponse response = c.response;
        m_server.on(kDestroy, [response](const velmo::test::HttpRequest&) { return response; });
        auto dialog = confirmed(QStringLiteral("vs-1"));
        QSignalSpy accepted(dialog.get(), &QDialog::accepted);
        QSignalSpy failed(dialog->confirmPage(), &DeleteAccountConfirmWidget::deletionFailed);
        QPushButton* button = dialog->confirmPage()->deleteButton();
        button->click();
        ASSERT_TRUE(waitFor([&] { return !accepted.isEmpty() || !failed.isEmpty(); }));

        expectOnePost(kDestroy, QJsonObject{{"verifySession", "vs-1"}});

        EXPECT_EQ(accepted.size(), c.accepted ? 1 : 0);
        QLabel* error = dialog->confirmPage()->errorLabel();
        if (c.accepted) {
            EXPECT_FALSE(error->isVisibleTo(dialog.get()));
            continue;
        }
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(error->isVisibleTo(dialog.get()));
        if (!c.error.isEmpty()) {
            EXPECT_EQ(error->text(), c.error);
        } else {
            EXPECT_FALSE(error->text().isEmpty());
        }
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->text(), "Confirm Account Deletion");
    }
}

TEST_F(DeleteAccount, RetryAfterAFailureSendsAgainAndCanSucceed)
{
    signInAs("13800138000", "", "");
    m_server.onSequence(kDestroy, {velmo::test::HttpResponse::json({{"state", 1}}),
                                   velmo::test::HttpResponse::json({{"state", 2}})});
    auto dialog = confirmed(QStringLiteral("vs-2"));
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    QPushButton* button = dialog->confirmPage()->deleteButton();
    button->click();
    ASSERT_TRUE(waitFor([&] { return button->isEnabled(); }));
    EXPECT_TRUE(accepted.isEmpty());
    button->click();
    ASSERT_TRUE(waitFor([&] { return !accepted.isEmpty(); }));
    EXPECT_EQ(m_server.requestCount(kDestroy), 2);
}

TEST_F(DeleteAccount, ButtonIsDisabledWhileDeletingSoTwoPressesSendOneRequest)
{
    signInAs("13800138000", "", "");
    velmo::test::HttpResponse slow = velmo::test::HttpResponse::json({{"state", 2}});
    slow.delayMs = 300;
    m_server.on(kDestroy, [slow](const velmo::test::HttpRequest&) { return slow; });
    auto dialog = confirmed(QStringLiteral("vs-3"));
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    QPushButton* button = dialog->confirmPage()->deleteButton();
    button->click();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), "Deleting...");
    button->click();
    ASSERT_TRUE(waitFor([&] { return !accepted.isEmpty(); }));
    EXPECT_EQ(m_server.requestCount(kDestroy), 1);
}

TEST_F(DeleteAccount, WithoutAVerificationSessionNothingIsSent)
{
    signInAs("13800138000", "", "");
    DeleteAccountConfirmWidget page;
    page.deleteButton()->click();
    settle(100);
    EXPECT_EQ(m_server.requestCount(kDestroy), 0);
    EXPECT_EQ(page.errorLabel()->text(), "Verification session expired. Please restart the process.");
    EXPECT_TRUE(page.errorLabel()->isVisibleTo(&page));
}

TEST_F(DeleteAccount, LongServiceTextsWrapAndReachTheLogOnlyRedacted)
{
    signInAs("13800138000", "", "");
    const QString longText = QStringLiteral("private-detail ") + QString(2000, QLatin1Char('x'));
    serve(kDestroy, Body::json({{"state", 1}, {"message", longText}}));
    velmo::test::LogCapture log;
    auto dialog = confirmed(QStringLiteral("vs-4"));
    dialog->show();
    QSignalSpy failed(dialog->confirmPage(), &DeleteAccountConfirmWidget::deletionFailed);
    dialog->confirmPage()->deleteButton()->click();
    ASSERT_TRUE(waitFor([&] { return !failed.isEmpty(); }));
    QLabel* error = dialog->confirmPage()->errorLabel();
    EXPECT_EQ(error->text(), longText);
    EXPECT_TRUE(error->wordWrap());
    EXPECT_EQ(error->textFormat(), Qt::PlainText);
    EXPECT_LE(dialog->width(), 500 * 2);
    EXPECT_FALSE(log.contains("private-detail"));
    EXPECT_TRUE(log.contains("charSize=2015"));
}

TEST(DeletionReplyRule, OnlyAConfirmingObjectCounts)
{
    struct Case
    {
        QByteArray body;
        bool done;
        QString failure;
    };
    const Case cases[] = {
        {R"({"state":2})", true, ""},
        {R"({"state":2.0,"message":"ok"})", true, ""},
        {"{}", true, ""},
        {R"({"state":1})", false, "Failed to delete account"},
        {R"({"state":null})", false, "Failed to delete account"},
        {R"({"error":"E1","message":"M1"})", false, "M1"},
        {R"({"error":"E1"})", false, "E1"},
        {R"({"message":42})", false, "Failed to delete account"},
        {"", false, "Failed to delete account"},
        {"null", false, "Failed to delete account"},
        {"2", false, "Failed to delete account"},
        {R"([{"state":2}])", false, "Failed to delete account"},
        {"<!DOCTYPE html><html></html>", false, "Failed to delete account"},
        {R"({"state":2,)", false, "Failed to delete account"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.constData());
        QString failure;
        EXPECT_EQ(DeleteAccountConfirmWidget::deletionConfirmed(c.body, &failure), c.done);
        if (!c.done) {
            EXPECT_EQ(failure, c.failure);
        }
    }
}
