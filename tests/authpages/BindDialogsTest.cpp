// The bind and change dialogs against the scripted service: the pages in order, the final
// request with its proofs, the status page for each answer, the error box of the pages that
// report through the dialog, and Close accepting the dialog in every outcome.
#include "PagesFixture.h"

#include "auth/pages/BindButton.h"
#include "auth/pages/BindDialogFrame.h"
#include "auth/pages/BindEmailDialog.h"
#include "auth/pages/BindPhoneDialog.h"
#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/BingWechatDialog.h"
#include "auth/pages/ChangeEmailDialog.h"
#include "auth/pages/UnBindEmailDialog.h"
#include "auth/pages/UnBingWechatDialog.h"
#include "auth/pages/JuxAuthLoadingIndicator.h"
#include "auth/pages/VerifyEmailWidget.h"
#include "auth/pages/VerifyNewPhoneWidget.h"
#include "auth/pages/VerifyOldPhoneWidget.h"
#include "auth/pages/VerifyWechatWidget.h"
#include "support/LogCapture.h"
#include "support/MsgBoxAnswerer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace authpages_test;

namespace {

class BindDialogs : public AccountPages
{
protected:
    void SetUp() override
    {
        AccountPages::SetUp();
        signInWith(QStringLiteral("13900139000"), QStringLiteral("old@example.com"));
    }

    static int currentPage(QDialog* dialog) { return dialog->findChild<QStackedWidget*>()->currentIndex(); }

    static void waitForOutcome(BindStatusWidget* status)
    {
        ASSERT_TRUE(waitFor([status] { return status->status() != BindStatusWidget::Processing; }));
    }
};

struct FinalCase
{
    const char* name;
    Body reply;
    BindStatusWidget::Status status;
    QString message;
};

} // namespace

TEST_F(BindDialogs, BindEmailShowsTheAnswerOfTheBindRequest)
{
    const FinalCase cases[] = {
        {"bound", Body::json({{"state", 2}}), BindStatusWidget::Succeeded, "Email successfully bound"},
        {"state 3", Body::json({{"state", 3}}), BindStatusWidget::Failed, "Failed to bind email"},
        {"no state", Body::json({}), BindStatusWidget::Failed, "Failed to bind email"},
        {"state as text", Body::json({{"state", "2"}}), BindStatusWidget::Failed, "Failed to bind email"},
        {"service error", Body::json({{"error", "<a href=x>limit</a>"}}), BindStatusWidget::Failed,
         "<a href=x>limit</a>"},
    };
    for (const FinalCase& c : cases) {
        SCOPED_TRACE(c.name);
        BindEmailDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Verify New Email"));
        EXPECT_EQ(dialog.size(), QSize(480, 400));
        serve(kBindEmail, c.reply);
        passCodePage(dialog.verifyPageWidget(), QStringLiteral("new@example.com"), QStringLiteral("email-proof"));
        ASSERT_TRUE(waitFor([&] { return currentPage(&dialog) == 1; }));
        waitForOutcome(dialog.statusPageWidget());
        EXPECT_EQ(lastBody(kBindEmail), (QJsonObject{{"verifySession", "email-proof"}}));
        EXPECT_EQ(dialog.statusPageWidget()->status(), c.status);
        EXPECT_EQ(dialog.statusPageWidget()->messageLabel()->text(), c.message);
        EXPECT_EQ(dialog.statusPageWidget()->messageLabel()->textFormat(), Qt::PlainText);
        dialog.statusPageWidget()->closeButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(BindDialogs, ChangeEmailVerifiesTheCurrentAddressFirst)
{
    const FinalCase cases[] = {
        {"changed", Body::json({{"state", 2}}), BindStatusWidget::Succeeded, "Email successfully changed"},
        {"refused", Body::json({{"state", 7}}), BindStatusWidget::Failed, "Failed to change email"},
    };
    for (const FinalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeEmailDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Email"));
        EXPECT_EQ(currentPage(&dialog), 0);
        EXPECT_EQ(dialog.oldEmailPageWidget()->accountField()->text(), QStringLiteral("old@example.com"));
        EXPECT_TRUE(dialog.oldEmailPageWidget()->accountField()->isReadOnly());
        passCodePage(dialog.oldEmailPageWidget(), QString(), QStringLiteral("old-proof"));
        ASSERT_TRUE(waitFor([&] { return currentPage(&dialog) == 1; }));
        EXPECT_TRUE(dialog.newEmailPageWidget()->accountField()->text().isEmpty());
        EXPECT_EQ(lastBody(kVerifySend).value("verifyFor").toString(), QStringLiteral("BindEmailVeyOld"));
        serve(kChangeEmail, c.reply);
        passCodePage(dialog.newEmailPageWidget(), QStringLiteral("next@example.com"), QStringLiteral("new-proof"));
        ASSERT_TRUE(waitFor([&] { return currentPage(&dialog) == 2; }));
        waitForOutcome(dialog.statusPageWidget());
        EXPECT_EQ(lastBody(kVerifySend).value("verifyFor").toString(), QStringLiteral("BindEmailVeyNew"));
        EXPECT_EQ(lastBody(kChangeEmail),
                  (QJsonObject{{"verifySessionOld", "old-proof"}, {"verifySessionNew", "new-proof"}}));
        EXPECT_EQ(dialog.statusPageWidget()->messageLabel()->text(), c.message);
        dialog.statusPageWidget()->closeButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(BindDialogs, BindWechatLogsARefusalByShapeOnly)
{
    const FinalCase cases[] = {
        {"bound", Body::json({{"state", 2}}), BindStatusWidget::Succeeded,
         "Your WeChat account has been successfully bound to this account."},
        {"refused", Body::json({{"state", 4}, {"nickname", "private-name-42"}}), BindStatusWidget::Failed,
         "Failed to bind WeChat. Please try again."},
    };
    for (const FinalCase& c : cases) {
        SCOPED_TRACE(c.name);
        velmo::test::LogCapture log;
        serve(kWxNew, Body::json({{"qrcode", "https://wx.example/q/1"}, {"session_id", "wx-proof"}}));
        serve(kWxCheck, Body::json({{"state", 2}}));
        serve(kBindWechat, c.reply);
        BingWechatDialog dialog;
        EXPECT_EQ(dialog.verifyPageWidget()->verifyForTag(), QStringLiteral("BindWxVey"));
        ASSERT_TRUE(waitFor([&] { return currentPage(&dialog) == 1; }, 6000));
        waitForOutcome(dialog.statusPageWidget());
        EXPECT_EQ(lastBody(kBindWechat), (QJsonObject{{"verifySession", "wx-proof"}}));
        EXPECT_EQ(dialog.statusPageWidget()->messageLabel()->text(), c.message);
        EXPECT_EQ(log.count(QStringLiteral("Failed to bind WeChat: keyCount=2 shapeHash=")),
                  c.status == BindStatusWidget::Failed ? 1 : 0);
        EXPECT_FALSE(log.contains(QStringLiteral("private-name-42")));
    }
}

TEST_F(BindDialogs, BindPhoneReplacesANumberAfterTheOldOne)
{
    BindPhoneDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bind Phone Number"));
    ASSERT_NE(dialog.oldPhonePageWidget(), nullptr);
    EXPECT_EQ(dialog.wechatPageWidget(), nullptr);
    EXPECT_EQ(dialog.oldPhonePageWidget()->accountField()->text(), QStringLiteral("13900139000"));
    EXPECT_TRUE(dialog.oldPhonePageWidget()->accountField()->isReadOnly());
    passCodePage(dialog.oldPhonePageWidget(), QString(), QStringLiteral("old-proof"));
    ASSERT_TRUE(waitFor([&] { return currentPage(&dialog) == 1; }));

    // A refused binding keeps the new-number page, after the error box.
    {
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        serve(kBindPhone, Body::json({{"state", 5}}));
        passCodePage(dialog.newPhonePageWidget(), QStringLiteral("13800138000"), QStringLiteral("new-proof"));
        ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Phone binding failed")});
        EXPECT_EQ(currentPage(&dialog), 1);
    }
    serve(kBindPhone, Body::json({{"state", 2}}));
    dialog.newPhonePageWidget()->confirmButton()->click();
    ASSERT_TRUE(waitFor([&] { return currentPage(&dialog) == 2; }));
    EXPECT_EQ(lastBody(kBindPhone).value("verifySessionOld").toString(), QStringLiteral("old-proof"));
    EXPECT_EQ(dialog.statusPageWidget()->messageLabel()->text(),
              QStringLiteral("Successfully bound new phone number: 13800138000"));
    dialog.statusPageWidget()->closeButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(BindDialogs, BindPhoneWithoutNumberStartsWithWechat)
{
    signInWith(QString(), QStringLiteral("old@example.com"));
    serve(kWxNew, Body::json({{"qrcode", "https://wx.example/q/2"}, {"session_id", "wx-old"}}));
    serve(kWxCheck, Body::json({{"state", 2}}));
    BindPhoneDialog dialog;
    ASSERT_NE(dialog.wechatPageWidget(), nullptr);
    EXPECT_EQ(dialog.oldPhonePageWidget(), nullptr);
    EXPECT_EQ(dialog.wechatPageWidget()->verifyForTag(), QStringLiteral("BindPhoneVeyOld"));
    ASSERT_TRUE(waitFor([&] { return currentPage(&dialog) == 1; }, 6000));
    serve(kBindPhone, Body::json({{"state", 2}}));
    passCodePage(dialog.newPhonePageWidget(), QStringLiteral("13800138000"), QStringLiteral("new-proof"));
    ASSERT_TRUE(waitFor([&] { return currentPage(&dialog) == 2; }));
    EXPECT_EQ(lastBody(kBindPhone).value("verifySessionOld").toString(), QStringLiteral("wx-old"));
}

TEST(BindStatusPage, FailureAndSuccessStyleTheMessage)
{
    BindStatusWidget page;
    EXPECT_EQ(page.messageLabel()->text(), QStringLiteral("Operation completed successfully"));
    struct Case
    {
        BindStatusWidget::Status status;
        Qt::Alignment horizontal;
        QString errorStyle;
        bool closeVisible;
    };
    // Processing comes back after a failure: the spinner returns and the error colour goes.
    const Case cases[] = {
        {BindStatusWidget::Processing, Qt::AlignHCenter, QString(), false},
        {BindStatusWidget::Failed, Qt::AlignLeft, QStringLiteral("1"), true},
        {BindStatusWidget::Processing, Qt::AlignHCenter, QString(), false},
        {BindStatusWidget::Succeeded, Qt::AlignHCenter, QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.status));
        page.setStatus(c.status, QStringLiteral("<b>message</b>"));
        EXPECT_EQ(page.messageLabel()->text(), QStringLiteral("<b>message</b>"));
        EXPECT_EQ(page.messageLabel()->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
        EXPECT_EQ(page.messageLabel()->property("InputErrorTips").toString(), c.errorStyle);
        EXPECT_EQ(!page.closeButton()->isHidden(), c.closeVisible);
        // The spinner turns exactly while the request runs.
        EXPECT_EQ(!page.loadingIndicator()->isHidden(), c.status == BindStatusWidget::Processing);
    }
}

TEST(BindDialogStyle, DeveloperSheetIsNeverTakenFromTheWorkingDirectory)
{
    QTemporaryDir workDir;
    ASSERT_TRUE(workDir.isValid());
    QDir(workDir.path()).mkpath(QStringLiteral("ThirdParty/JuxAuthOS/res"));
    QFile planted(workDir.filePath(QStringLiteral("ThirdParty/JuxAuthOS/res/LoginWidget.qss")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("QWidget { background: #123456; } /* planted-sheet */");
    planted.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    const QString path = JuxAuth::bindDialogStyleSheetPath();
    std::unique_ptr<QDialog> dialogs[] = {std::make_unique<BindEmailDialog>(), std::make_unique<UnBindEmailDialog>(),
                                          std::make_unique<UnBingWechatDialog>()};
    QDir::setCurrent(before);
    EXPECT_EQ(path, QStringLiteral(":/JuxAuthOS/qss/LoginWidget.qss"));
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->metaObject()->className());
        EXPECT_FALSE(dialog->styleSheet().contains(QStringLiteral("planted-sheet")));
        EXPECT_FALSE(dialog->styleSheet().isEmpty());
    }
}

TEST_F(BindDialogs, PhoneButtonBindsANewNumberAndRefreshesTheProfile)
{
    serve(kProfile, Body::json(authsession_test::profile(QStringLiteral("u-1"))));
    serve(kBindPhone, Body::json({{"state", 2}}));
    settle(50);
    m_server.clearRequests();
    JuxAuth::BindButton button;
    button.setBindInfo(JuxAuth::BindButton::Phone, QString());
    button.resize(120, 30);
    QString oldNumber;
    bool oldReadOnly = false;
    QString outcome;
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<BindPhoneDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->oldPhonePageWidget(), nullptr);
        oldNumber = dialog->oldPhonePageWidget()->accountField()->text();
        oldReadOnly = dialog->oldPhonePageWidget()->accountField()->isReadOnly();
        passCodePage(dialog->oldPhonePageWidget(), QString(), QStringLiteral("old-proof"));
        ASSERT_TRUE(waitFor([&] { return currentPage(dialog) == 1; }));
        passCodePage(dialog->newPhonePageWidget(), QStringLiteral("13800138000"), QStringLiteral("new-proof"));
        ASSERT_TRUE(waitFor([&] { return currentPage(dialog) == 2; }));
        outcome = dialog->statusPageWidget()->messageLabel()->text();
        dialog->statusPageWidget()->closeButton()->click();
    });
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(oldNumber, QStringLiteral("13900139000"));
    EXPECT_TRUE(oldReadOnly);
    EXPECT_EQ(outcome, QStringLiteral("Successfully bound new phone number: 13800138000"));
    ASSERT_TRUE(m_server.waitForRequests(1, 5000, kProfile));
    settle(100);
    EXPECT_EQ(m_server.requestCount(kProfile), 1);
}
