// The signed-in account page and the unbind dialogs on a real X server in the light and the dark
// theme: the profile lines stand out from the page, a theme change restyles a page that is already
// open, and a long service error wraps inside the dialog. VELMO_AUTHPAGES_PNG_DIR keeps the pictures.
#include "PagesFixture.h"
#include "WindowShot.h"

#include "auth/pages/BindStatusWidget.h"
#include "auth/pages/JuxAuthWidget.h"
#include "auth/pages/UnBindEmailDialog.h"
#include "auth/pages/UnBingWechatDialog.h"
#include "auth/session/JuxAuthApplication.h"
#include "style/JuxStyleTheme.h"
#include "support/Readability.h"
#include "support/WindowManagerSession.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace authpages_test;

namespace {

const JuxStyleTheme::ThemeMode kModes[] = {JuxStyleTheme::Light, JuxStyleTheme::Dark};

class AccountPageOnScreen : public AccountPages
{
protected:
    void SetUp() override
    {
        AccountPages::SetUp();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        QSettings().remove(QStringLiteral("Auth/hidePersonalInfo"));
        const QJsonObject login{
            {"token", authsession_test::tokenReply(QStringLiteral("access-1"), 60 * authsession_test::kMinute,
                                                   QStringLiteral("refresh-1"), authsession_test::kDay)},
            {"userInfo", QJsonObject{{"userId", "10001"},
                                     {"nickName", "Lena"},
                                     {"phone", "13812345678"},
                                     {"email", "ab@example.com"}}}};
        ASSERT_TRUE(JuxAuth::Application::instance()->onReceiveLoginInfo(login));
        const QByteArray kept = qgetenv("VELMO_AUTHPAGES_PNG_DIR");
        m_pngDir = kept.isEmpty() ? m_tmp.path() : QString::fromLocal8Bit(kept);
    }

    void TearDown() override
    {
        JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Light);
        AccountPages::TearDown();
    }

    QImage shoot(QWidget* window, const QString& name) { return shootWindow(window, m_pngDir, name); }

    static QRect areaOf(QWidget* window, QWidget* widget)
    {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    }

    QTemporaryDir m_tmp;
    QString m_pngDir;
};

} // namespace

TEST_F(AccountPageOnScreen, ProfileLinesStandOutInBothModes)
{
    for (JuxStyleTheme::ThemeMode mode : kModes) {
        SCOPED_TRACE(int(mode));
        JuxStyleTheme::instance()->setThemeMode(mode);
        JuxAuth::JuxAuthWidget host(JuxAuth::JuxAuthWidget::AccountPage);
        host.resize(760, 560);
        const QImage shot = shoot(&host, QStringLiteral("account-page"));
        for (const char* name : {"lblAccountTitle", "lblAccountID", "btnBindPhone", "btnBindEmail", "label_9",
                                 "btnDeviceManage", "btnSignOut", "btnDelete"}) {
            auto* widget = host.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(widget, nullptr) << name;
            EXPECT_GT(velmo::test::areaColours(shot, areaOf(&host, widget), 60).contrasting, 15) << name;
        }
    }
}

TEST_F(AccountPageOnScreen, ThemeChangeRestylesAnOpenPage)
{
    JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Light);
    JuxAuth::JuxAuthWidget host(JuxAuth::JuxAuthWidget::AccountPage);
    host.resize(760, 560);
    QWidget* page = host.mainWidget();
    const QImage before = shoot(&host, QStringLiteral("theme-before"));
    // Bare page between the sign-out row and the delete button, once laid out.
    QWidget* signOut = host.findChild<QWidget*>(QStringLiteral("btnSignOut"));
    const QPoint below = signOut->mapTo(&host, QPoint(0, signOut->height() + 10));
    const QRect corner(QPoint(page->mapTo(&host, QPoint(20, 0)).x(), below.y()), QSize(40, 40));
    const int light = velmo::test::luminance(velmo::test::areaColours(before, corner).background);
    JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Dark);
    settle(200);
    const int dark = velmo::test::luminance(velmo::test::areaColours(shoot(&host, "theme-after"), corner).background);
    EXPECT_GT(light, 200);
    EXPECT_LT(dark, 60);
}

TEST_F(AccountPageOnScreen, LongUnbindErrorWrapsInsideTheDialog)
{
    const QString error = QStringLiteral("The account service could not remove this binding right now because "
                                         "another change to the same account is still being processed. "
                                         "Please wait a few minutes and try again.");
    for (JuxStyleTheme::ThemeMode mode : kModes) {
        SCOPED_TRACE(int(mode));
        JuxStyleTheme::instance()->setThemeMode(mode);
        std::unique_ptr<UnbindDialogBase> dialogs[] = {std::make_unique<UnBindEmailDialog>(),
                                                        std::make_unique<UnBingWechatDialog>()};
        for (const auto& dialog : dialogs) {
            shoot(dialog.get(), QString::fromLatin1(dialog->metaObject()->className()) + "-phone");
            dialog->statusPageWidget()->setStatus(BindStatusWidget::Failed, error);
            dialog->findChild<QStackedWidget*>()->setCurrentIndex(1);
            dialog->adjustSize();
            const QImage shot = shoot(dialog.get(), QString::fromLatin1(dialog->metaObject()->className()) + "-failed");
            QLabel* message = dialog->statusPageWidget()->messageLabel();
            const QRect area = areaOf(dialog.get(), message);
            EXPECT_LE(area.right(), dialog->width());
            EXPECT_GT(message->height(), 2 * message->fontMetrics().height());
            EXPECT_GT(velmo::test::areaColours(shot, area).contrasting, 20);
        }
    }
}
