// The bind dialogs and the account creation and reset pages as windows on a real X server, in
// the light and the dark theme: zbarimg reads the WeChat code off the screen, and the status and
// error lines stand out from what is behind them. VELMO_AUTHPAGES_PNG_DIR keeps the pictures.
#include "PagesFixture.h"
#include "WindowShot.h"

#include "auth/pages/BindEmailDialog.h"
#include "auth/pages/BindPhoneDialog.h"
#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/BingWechatDialog.h"
#include "auth/pages/ChangeEmailDialog.h"
#include "auth/pages/CreateAccountWidget.h"
#include "auth/pages/JuxAuthLoadingIndicator.h"
#include "auth/pages/ResetPasswordWidget.h"
#include "auth/pages/VerifyCodePage.h"
#include "auth/pages/VerifyEmailWidget.h"
#include "auth/pages/VerifyWechatWidget.h"
#include "style/JuxStyleTheme.h"
#include "support/ChildProcess.h"
#include "support/Readability.h"
#include "support/WindowManagerSession.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace authpages_test;

namespace {

class BindPagesOnScreen : public AccountPages
{
protected:
    void SetUp() override
    {
        AccountPages::SetUp();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        signInWith(QStringLiteral("13900139000"), QStringLiteral("old@example.com"));
        const QByteArray kept = qgetenv("VELMO_AUTHPAGES_PNG_DIR");
        m_pngDir = kept.isEmpty() ? m_tmp.path() : QString::fromLocal8Bit(kept);
    }

    // The window as the screen shows it, kept as "<name>-<mode>.png".
    QImage shoot(QWidget* window, const QString& name)
    {
        return shootWindow(window, m_pngDir, name, &m_lastPng);
    }

    // Pixels of the label's area that differ clearly from its background.
    static int contrasting(const QImage& shot, QWidget* window, QLabel* label)
    {
        const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
        return velmo::test::areaColours(shot, area).contrasting;
    }

    QTemporaryDir m_tmp;
    QString m_pngDir;
    QString m_lastPng;
};

const JuxStyleTheme::ThemeMode kModes[] = {JuxStyleTheme::Light, JuxStyleTheme::Dark};

} // namespace

TEST_F(BindPagesOnScreen, WechatCodeReadsBackFromTheScreen)
{
    const QString url = QStringLiteral("https://wx.example/q/render-check");
    for (JuxStyleTheme::ThemeMode mode : kModes) {
        SCOPED_TRACE(int(mode));
        JuxStyleTheme::instance()->setThemeMode(mode);
        serve(kWxNew, Body::json({{"qrcode", url}, {"session_id", "wx"}}));
        serve(kWxCheck, Body::json({{"state", 0}}));
        // The server counts the checks of both modes' dialogs.
        const int checksBefore = m_server.requestCount(kWxCheck);
        BingWechatDialog dialog;
        ASSERT_TRUE(waitFor([&] { return m_server.requestCount(kWxCheck) > checksBefore; }));
        shoot(&dialog, QStringLiteral("bind-wechat"));
        const velmo::test::ChildResult read =
            velmo::test::runChild(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), m_lastPng});
        EXPECT_EQ(read.out.trimmed(), url);
    }
}

TEST_F(BindPagesOnScreen, MessagesStandOutInBothModes)
{
    for (JuxStyleTheme::ThemeMode mode : kModes) {
        SCOPED_TRACE(int(mode));
        JuxStyleTheme::instance()->setThemeMode(mode);
        {
            BindEmailDialog dialog;
            dialog.verifyPageWidget()->accountField()->setText(QStringLiteral("new@example.com"));
            dialog.verifyPageWidget()->onVerifyClicked();
            const QImage page = shoot(&dialog, QStringLiteral("bind-email-error"));
            EXPECT_GT(contrasting(page, &dialog, dialog.verifyPageWidget()->errorLabel()), 20);
            dialog.statusPageWidget()->setStatus(BindStatusWidget::Failed, QStringLiteral("Failed to bind email"));
            dialog.findChild<QStackedWidget*>()->setCurrentIndex(1);
            const QImage failed = shoot(&dialog, QStringLiteral("bind-email-failed"));
            EXPECT_GT(contrasting(failed, &dialog, dialog.statusPageWidget()->messageLabel()), 20);
        }
        {
            BindPhoneDialog dialog;
            shoot(&dialog, QStringLiteral("bind-phone-old"));
            dialog.statusPageWidget()->setStatus(BindStatusWidget::Succeeded,
                                                 QStringLiteral("Successfully bound new phone number: 13800138000"));
            dialog.findChild<QStackedWidget*>()->setCurrentIndex(2);
            const QImage done = shoot(&dialog, QStringLiteral("bind-phone-done"));
            EXPECT_GT(contrasting(done, &dialog, dialog.statusPageWidget()->messageLabel()), 20);
        }
        {
            ChangeEmailDialog dialog;
            shoot(&dialog, QStringLiteral("change-email"));
        }
        {
            CreateAccountWidget page;
            page.onCreateAccountClicked();
            const QImage shot = shoot(&page, QStringLiteral("create-account"));
            EXPECT_GT(contrasting(shot, &page, page.form().lblErrorLabel), 20);
        }
        {
            ResetPasswordWidget page;
            page.onResetPasswordClicked();
            const QImage shot = shoot(&page, QStringLiteral("reset-password"));
            EXPECT_GT(contrasting(shot, &page, page.form().lblErrorLabel), 20);
        }
    }
}

// The waiting states: the spinner on screen and its line readable in both modes.
TEST_F(BindPagesOnScreen, WaitingPagesShowASpinnerAndAReadableLine)
{
    for (JuxStyleTheme::ThemeMode mode : kModes) {
        SCOPED_TRACE(int(mode));
        JuxStyleTheme::instance()->setThemeMode(mode);
        m_server.on(kWxNew, [](const velmo::test::HttpRequest&) { return velmo::test::HttpResponse::hang(); });
        BingWechatDialog dialog;
        VerifyWechatWidget* page = dialog.verifyPageWidget();
        ASSERT_TRUE(waitFor([&] { return page->loadingIndicator() != nullptr; }));
        const QImage connecting = shoot(&dialog, QStringLiteral("wechat-connecting"));
        EXPECT_TRUE(page->loadingIndicator()->isVisible());
        EXPECT_GT(contrasting(connecting, &dialog, page->instructionLabel()), 20);

        BindStatusWidget* status = dialog.statusPageWidget();
        status->setStatus(BindStatusWidget::Processing, QStringLiteral("Binding WeChat account..."));
        dialog.findChild<QStackedWidget*>()->setCurrentWidget(status);
        const QImage binding = shoot(&dialog, QStringLiteral("wechat-binding"));
        EXPECT_TRUE(status->loadingIndicator()->isVisible());
        EXPECT_GT(contrasting(binding, &dialog, status->messageLabel()), 20);
    }
}
