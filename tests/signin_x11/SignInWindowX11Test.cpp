// The sign-in window on a real X server with openbox: the WeChat QR code read from a grab of the
// screen, every page of the window readable with and without xcompmgr, light and dark, and what
// shows of the desktop around its card.
#include "SignInFixture.h"

#include "auth/pages/LoginDialog.h"
#include "auth/pages/LoginWidget.h"
#include "auth/pages/SegmentedControl.h"
#include "auth/pages/SignInWidget.h"
#include "auth/pages/SignInWithWidget.h"
#include "auth/session/JuxAuthApplication.h"
#include "style/JuxStyleTheme.h"
#include "support/Backdrop.h"
#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"
#include "widget/ShadowMarginCut.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace JuxAuth;
using namespace signin_test;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

// What the screen shows of the window (the compositor's result, not the widget's own paint).
QImage grabOnScreen(const QWidget* window)
{
    QTest::qWait(150);
    const QRect area = window->frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// How many pixels of the rectangle lie close to the colour.
int pixelsNear(const QImage& image, const QRect& rect, const QColor& colour)
{
    int count = 0;
    const QRect clipped = rect.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                    qAbs(pixel.blue() - colour.blue()) <
                60)
                ++count;
        }
    }
    return count;
}

// The spread of brightness inside a rectangle: text on its background differs clearly.
int brightnessSpread(const QImage& image, const QRect& rect)
{
    int low = 255;
    int high = 0;
    const QRect clipped = rect.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const int v = qGray(image.pixel(x, y));
            low = qMin(low, v);
            high = qMax(high, v);
        }
    }
    return high - low;
}

class SignInWindowX11 : public SignInPages
{
public:
    void SetUp() override
    {
        SignInPages::SetUp();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << velmo::test::WindowManagerSession::shared().error().toStdString();
        ASSERT_TRUE(m_shots.isValid());
    }
    void TearDown() override
    {
        if (LoginDialog* dialog = LoginDialog::current())
            dialog->close();
        settle(50);
        SignInPages::TearDown();
    }
    LoginDialog* openDialog()
    {
        Application::instance()->openLoginDialog(nullptr, QStringLiteral("test"));
        LoginDialog* dialog = LoginDialog::current();
        if (dialog && !QTest::qWaitForWindowExposed(dialog))
            return nullptr;
        return dialog;
    }
    // Keeps the grab beside the test's files; VELMO_SIGNIN_SHOTS names a folder to copy it to.
    QString keep(const QImage& image, const QString& name)
    {
        const QString path = m_shots.filePath(name + QStringLiteral(".png"));
        image.save(path);
        const QString review = qEnvironmentVariable("VELMO_SIGNIN_SHOTS");
        if (!review.isEmpty())
            image.save(QDir(review).filePath(name + QStringLiteral(".png")));
        return path;
    }
    QTemporaryDir m_shots;
};

TEST_F(SignInWindowX11, WechatQrCodeOnScreenCarriesTheServiceAddressAndPollsSignIn)
{
    const QString url = QStringLiteral("https://open.weixin.example/connect/qrconnect?uuid=0a1b2c3d");
    m_server.on(kSocialNewPath, [url](const HttpRequest&) {
        return HttpResponse::json({{"sid", "wx-1"}, {"url", url}, {"type", "qrcode"}});
    });
    const QJsonObject info = loginInfo(QStringLiteral("wx-user"));
    HttpResponse waiting = HttpResponse::json({{"state", 0}});
    m_server.onSequence(kSocialCheckPath, {waiting, waiting, HttpResponse::json({{"state", 1}}),
                                           HttpResponse::json({{"state", 2}, {"loginInfo", info}})});
    QPointer<LoginDialog> dialog = openDialog();
    ASSERT_TRUE(dialog);
    auto* wechat = dialog->findChild<QPushButton*>(QStringLiteral("signWithWechat"));
    ASSERT_NE(wechat, nullptr);
    wechat->click();
    auto* social = qobject_cast<SignInWithWidget*>(dialog->loginWidget()->currentPage());
    ASSERT_NE(social, nullptr);
    ASSERT_TRUE(waitFor(
        [&] { return social->centerContent() && social->centerContent()->inherits("JuxQrCodeWidget"); }));
    const QString path = keep(grabOnScreen(dialog), QStringLiteral("wechat-qr"));
    const velmo::test::ChildResult read = velmo::test::runChild(
        QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), path});
    EXPECT_EQ(read.out.trimmed(), url);
    ASSERT_TRUE(waitFor([&] { return dialog.isNull(); }, 8000));
    EXPECT_TRUE(Application::instance()->isLogined());
    EXPECT_EQ(m_server.requestCount(kSocialCheckPath), 4);
}

struct Look
{
    bool compositor;
    JuxStyleTheme::ThemeMode theme;
};

class SignInWindowLooks : public SignInWindowX11, public ::testing::WithParamInterface<Look>
{
public:
    void SetUp() override
    {
        SignInWindowX11::SetUp();
        if (GetParam().compositor) {
            QString error;
            ASSERT_TRUE(m_compositor.start(&error)) << error.toStdString();
        }
        m_previousTheme = JuxStyleTheme::instance()->mode();
        JuxStyleTheme::instance()->setThemeMode(GetParam().theme);
    }
    void TearDown() override
    {
        JuxStyleTheme::instance()->setThemeMode(m_previousTheme);
        SignInWindowX11::TearDown();
    }
    QString name(const char* page) const
    {
        return QStringLiteral("%1-%2-%3")
            .arg(QLatin1String(page),
                 GetParam().compositor ? QStringLiteral("xcompmgr") : QStringLiteral("plain"),
                 GetParam().theme == JuxStyleTheme::Dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    // The label's text stands out from what is behind it on screen.
    static void expectReadable(const QImage& shot, const QWidget* dialog, const QWidget* label)
    {
        const QRect rect(label->mapTo(dialog, QPoint(0, 0)), label->size());
        EXPECT_GT(brightnessSpread(shot, rect), 90) << label->objectName().toStdString();
    }
    velmo::test::CompositorSession m_compositor;
    JuxStyleTheme::ThemeMode m_previousTheme = JuxStyleTheme::Dark;
};

TEST_P(SignInWindowLooks, PagesAreReadable)
{
    m_server.on(kPasswordPath, [](const HttpRequest&) { return HttpResponse::json({{"state", 4}}); });
    m_server.on(kSocialNewPath, [](const HttpRequest&) {
        return HttpResponse::json({{"sid", "s"}, {"url", "file:///etc/passwd"}});
    });
    LoginDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* page = qobject_cast<SignInWidget*>(dialog->loginWidget()->currentPage());
    ASSERT_NE(page, nullptr);
    QImage shot = grabOnScreen(dialog);
    keep(shot, name("code"));
    for (const char* label : {"title", "lblAccount", "lblCode"})
        expectReadable(shot, dialog, page->findChild<QLabel*>(QLatin1String(label)));

    page->segmentedControl()->setCurrentIndex(1);
    page->accountEdit()->setText(QStringLiteral("a@b.cn"));
    page->passwordEdit()->setText(QStringLiteral("Secret123"));
    page->signInButton()->click();
    ASSERT_TRUE(waitFor([&] { return !page->errorLabel()->isHidden(); }));
    shot = grabOnScreen(dialog);
    keep(shot, name("password-error"));
    const QRect error(page->errorLabel()->mapTo(dialog, QPoint(0, 0)), page->errorLabel()->size());
    // The theme's red for words on the page: darker on light, lighter on dark.
    const QColor red(GetParam().theme == JuxStyleTheme::Dark ? QStringLiteral("#ff8a8a")
                                                             : QStringLiteral("#d9363a"));
    EXPECT_GT(pixelsNear(shot, error, red), 20);
    expectReadable(shot, dialog, page->signInButton());

    emit page->sigSignInWith(QStringLiteral("Google"));
    auto* social = qobject_cast<SignInWithWidget*>(dialog->loginWidget()->currentPage());
    ASSERT_NE(social, nullptr);
    ASSERT_TRUE(waitFor([&] {
        return social->centerContent() &&
               social->centerContent()->objectName() == QLatin1String("errorContainer");
    }));
    shot = grabOnScreen(dialog);
    keep(shot, name("social-failure"));
    expectReadable(shot, dialog, social->centerContent()->findChild<QLabel*>(QStringLiteral("errorText")));
    expectReadable(shot, dialog, social->titleLabel());
    EXPECT_TRUE(m_browser.opened.isEmpty());
}

// Over a desktop of one colour, the margin around the card shows that colour: blended by the
// compositing manager, or, without one, because the window is cut to its card, whose corners are
// then square rather than black.
TEST_P(SignInWindowLooks, MarginShowsTheDesktopBelow)
{
    velmo::test::Backdrop below(QColor(40, 160, 90));
    ASSERT_TRUE(below.showOnScreen());
    LoginDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const bool composited = GetParam().compositor;
    const velmo::test::MarginLook look =
        velmo::test::waitForMarginLook(dialog, dialog->centralCard(), dialog->shadowMargin(), below, composited);
    keep(look.shot, name("margin"));
    EXPECT_TRUE(look.expected) << look.describe();
    EXPECT_EQ(ShadowMarginCut::isCut(dialog), !composited);
}

INSTANTIATE_TEST_SUITE_P(Looks, SignInWindowLooks,
                         ::testing::Values(Look{false, JuxStyleTheme::Light},
                                           Look{false, JuxStyleTheme::Dark}, Look{true, JuxStyleTheme::Light},
                                           Look{true, JuxStyleTheme::Dark}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.compositor ? "xcompmgr" : "plain") +
                                    (info.param.theme == JuxStyleTheme::Dark ? "_dark" : "_light");
                         });

} // namespace
