// The twin unbind dialogs against the scripted service: the phone page with its purpose, the
// unbind request with its proof and token, the status page for each answer, the WeChat refusal
// logged by shape only, Escape before any request, and the account page's e-mail row that reads
// "Bind Email" again once the service confirmed the unbinding.
#include "PagesFixture.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/BindButton.h"
#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/JuxAuthWidget.h"
#include "auth/pages/UnBindEmailDialog.h"
#include "auth/pages/UnBingWechatDialog.h"
#include "auth/pages/VerifyOldPhoneWidget.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "support/LogCapture.h"
#include "support/MsgBoxAnswerer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace authpages_test;

namespace {

constexpr const char* kUnbindEmail = "/auth3/bind/email/unbind";
constexpr const char* kUnbindWechat = "/auth3/bind/wechat/unbind";

struct Twin
{
    const char* name;
    std::function<UnbindDialogBase*()> make;
    QString title;
    const char* path;
    QString verifyFor;
    QString success;
    QString failure;
    bool logsRefusal;
};

const Twin kTwins[] = {
    {"e-mail", [] { return new UnBindEmailDialog; }, "Unbind Email", kUnbindEmail, "UnbindEmailVey",
     "Email successfully unbound", "Failed to unbind email", false},
    {"WeChat", [] { return new UnBingWechatDialog; }, "Unbind WeChat", kUnbindWechat, "UnbindWxVey",
     "Your WeChat account has been successfully unbound from this account.",
     "Failed to unbind WeChat. Please try again.", true},
};

class UnbindDialogs : public AccountPages
{
protected:
    void SetUp() override
    {
        AccountPages::SetUp();
        signInWith(QStringLiteral("13900139000"), QStringLiteral("old@example.com"));
    }

    static int currentPage(QDialog* dialog) { return dialog->findChild<QStackedWidget*>()->currentIndex(); }
};

} // namespace

TEST_F(UnbindDialogs, TheUnbindAnswerDecidesTheStatusPage)
{
    const QString longError = QStringLiteral("The service refused: ") + QString(300, QLatin1Char('w'));
    struct Reply
    {
        const char* name;
        Body body;
        bool succeeds;
        QString errorText; // shown instead of the failure message
        int keyCount;
    };
    const Reply replies[] = {
        {"state 2", Body::json({{"state", 2}}), true, QString(), 1},
        {"state 3", Body::json({{"state", 3}}), false, QString(), 1},
        {"empty object", Body::json({}), false, QString(), 0},
        {"not an object", Body::raw("<html>busy</html>"), false, QStringLiteral("Invalid JSON in reply"), -1},
        {"service error", Body::json({{"error", longError}}), false, longError, -1},
    };
    for (const Twin& twin : kTwins) {
        for (const Reply& reply : replies) {
            SCOPED_TRACE(std::string(twin.name) + ", " + reply.name);
            m_server.clearRequests();
            velmo::test::LogCapture log;
            serve(twin.path, reply.body);
            std::unique_ptr<UnbindDialogBase> dialog(twin.make());
            EXPECT_EQ(dialog->windowTitle(), twin.title);
            EXPECT_EQ(dialog->verifyPageWidget()->titleLabel()->text(), QStringLiteral("Verify Phone Number"));
            EXPECT_EQ(dialog->verifyPageWidget()->accountField()->text(), QStringLiteral("13900139000"));
            passCodePage(dialog->verifyPageWidget(), QString(), QStringLiteral("phone-proof"));
            ASSERT_TRUE(waitFor([&] { return currentPage(dialog.get()) == 1; }));
            ASSERT_TRUE(waitFor(
                [&] { return dialog->statusPageWidget()->status() != BindStatusWidget::Processing; }));
            EXPECT_EQ(lastBody(kVerifySend).value("verifyFor").toString(), twin.verifyFor);

            const QList<velmo::test::HttpRequest> requests = m_server.requests(twin.path);
            ASSERT_EQ(requests.size(), 1);
            EXPECT_EQ(requests.first().method, QByteArray("POST"));
            EXPECT_EQ(requests.first().header("Authorization"), QByteArray("Bearer access-1"));
            EXPECT_EQ(lastBody(twin.path), (QJsonObject{{"verifySession", "phone-proof"}}));

            QLabel* message = dialog->statusPageWidget()->messageLabel();
            const QString expected = reply.succeeds ? twin.success
                                                    : (reply.errorText.isEmpty() ? twin.failure : reply.errorText);
            EXPECT_EQ(message->text(), expected);
            EXPECT_EQ(dialog->statusPageWidget()->status(),
                      reply.succeeds ? BindStatusWidget::Succeeded : BindStatusWidget::Failed);
            EXPECT_TRUE(message->wordWrap());
            const int refusalLines = log.count(QStringLiteral("Failed to unbind WeChat: keyCount="));
            const bool refused = !reply.succeeds && reply.errorText.isEmpty();
            EXPECT_EQ(refusalLines, twin.logsRefusal && refused ? 1 : 0);
            if (twin.logsRefusal && refused) {
                EXPECT_EQ(log.count(QStringLiteral("keyCount=%1 shapeHash=").arg(reply.keyCount)), 1);
            }
            EXPECT_FALSE(log.contains(longError.right(40)));
            // Close accepts after a failure as after a success: the opener refreshes the profile.
            dialog->statusPageWidget()->closeButton()->click();
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
        }
    }
}

TEST_F(UnbindDialogs, SizesFollowTheirTwin)
{
    UnBindEmailDialog email;
    EXPECT_EQ(email.size(), QSize(480, 400));
    EXPECT_EQ(email.minimumSize(), email.maximumSize());
    UnBingWechatDialog wechat;
    // 400 at the dialog's pixel ratio; the height follows the page.
    const int width = int(getPixelRatio(static_cast<const QWidget*>(&wechat)) * 400.0);
    EXPECT_EQ(wechat.minimumWidth(), width);
    EXPECT_EQ(wechat.maximumWidth(), width);
    EXPECT_GT(wechat.height(), 0);
    EXPECT_EQ(wechat.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
}

TEST_F(UnbindDialogs, AFailedVerificationShowsTheErrorAndStaysOnThePhonePage)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        std::unique_ptr<UnbindDialogBase> dialog(twin.make());
        MsgBoxAnswerer answerer(JuxMsgBox::ButtonConfirm, false);
        emit dialog->verifyPageWidget()->verificationFailed(QStringLiteral("<a href=\"x\">Code expired</a>"));
        ASSERT_TRUE(waitFor([&] { return !answerer.messages.isEmpty(); }));
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("<a href=\"x\">Code expired</a>")});
        EXPECT_EQ(currentPage(dialog.get()), 0);
    }
}

TEST_F(UnbindDialogs, EscapeOnThePhonePageRejectsWithoutARequest)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        m_server.clearRequests();
        std::unique_ptr<UnbindDialogBase> dialog(twin.make());
        QTimer::singleShot(50, dialog.get(), [&dialog] { QTest::keyClick(dialog.get(), Qt::Key_Escape); });
        EXPECT_EQ(dialog->exec(), QDialog::Rejected);
        settle(50);
        EXPECT_EQ(m_server.requestCount(), 0);
    }
}

TEST_F(UnbindDialogs, EmailRowReadsBindEmailAfterTheUnbinding)
{
    JuxAuth::AuthConfig mainland;
    mainland.loginDataDir = m_dir.path();
    mainland.loginMethods = 38;
    mainland.requirePhoneBinding = true;
    JuxAuth::AuthConfig international = mainland;
    international.storageName = QStringLiteral("LoginDataG");
    JuxAuth::storeConfiguration({}, mainland, international);

    QJsonObject unbound = authsession_test::profile(QStringLiteral("u-1"));
    unbound.insert(QStringLiteral("phone"), QStringLiteral("13900139000"));
    QJsonObject bound = unbound;
    bound.insert(QStringLiteral("email"), QStringLiteral("old@example.com"));
    bool unbindDone = false;
    m_server.on(kProfile, [&](const velmo::test::HttpRequest&) {
        return velmo::test::HttpResponse::json(unbindDone ? unbound : bound);
    });
    m_server.on(kUnbindEmail, [&](const velmo::test::HttpRequest&) {
        unbindDone = true;
        return velmo::test::HttpResponse::json({{"state", 2}});
    });
    JuxAuth::JuxAuthWidget host(JuxAuth::JuxAuthWidget::AccountPage);
    host.resize(800, 600);
    host.show();
    auto* row = host.findChild<JuxAuth::BindButton*>(QStringLiteral("btnBindEmail"));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(waitFor([&] { return m_server.requestCount(kProfile) >= 1; }));
    settle(100);
    EXPECT_EQ(row->text(), QStringLiteral("old*****@example.com"));

    QStringList menuEntries;
    QString outcome;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                menuEntries << action->text();
            }
            QAction* first = menu->actions().first();
            menu->hide();
            QTimer::singleShot(0, first, [first] { first->trigger(); });
            return;
        }
        auto* dialog = qobject_cast<UnBindEmailDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("driven").toBool()) {
            return;
        }
        dialog->setProperty("driven", true);
        driver.stop();
        passCodePage(dialog->verifyPageWidget(), QString(), QStringLiteral("phone-proof"));
        ASSERT_TRUE(waitFor([&] {
            return currentPage(dialog) == 1 && dialog->statusPageWidget()->status() != BindStatusWidget::Processing;
        }));
        outcome = dialog->statusPageWidget()->messageLabel()->text();
        dialog->statusPageWidget()->closeButton()->click();
    });
    driver.start();
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The menu's entry opens the dialog once the menu has closed.
    ASSERT_TRUE(waitFor([&] { return !outcome.isEmpty(); }, 10000));
    EXPECT_EQ(menuEntries, QStringList{QStringLiteral("Unbind Email")});
    EXPECT_EQ(outcome, QStringLiteral("Email successfully unbound"));
    ASSERT_TRUE(waitFor([&] { return row->text() == QStringLiteral("Bind Email"); }));
}

TEST_F(UnbindDialogs, ThemeChangeRestylesAnOpenDialog)
{
    for (const Twin& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Light);
        std::unique_ptr<UnbindDialogBase> dialog(twin.make());
        const QString light = dialog->styleSheet();
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Dark);
        EXPECT_FALSE(dialog->styleSheet().isEmpty());
        EXPECT_NE(dialog->styleSheet(), light);
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Light);
        EXPECT_EQ(dialog->styleSheet(), light);
    }
}
