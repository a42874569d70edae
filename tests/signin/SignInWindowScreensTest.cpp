// The sign-in window on a 1024x600 screen at pixel ratios 1, 1.5 and 2 (the screen's dots per inch
// and work area changed as the window system changes them), in each shipped language: the window
// keeps within the work area, every text whole and nothing over anything, and what does not fit
// scrolls up and down, never sideways.
#include "SignInFixture.h"

#include "auth/pages/LoginDialog.h"
#include "auth/pages/LoginWidget.h"
#include "auth/pages/SignInWidget.h"
#include "auth/pages/StandardSignInPages.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

using namespace JuxAuth;
using namespace signin_test;

namespace {

void setDpi(qreal dpi)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, dpi, dpi);
    QWindowSystemInterface::flushWindowSystemEvents();
}

struct WindowCase
{
    const char* name;
    double ratio;
    const char* language; // null: English
    LoginWidget::LoginState page;
};

void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.name;
}

class SignInWindowOnASmallScreen : public SignInPages, public ::testing::WithParamInterface<WindowCase>
{
protected:
    void SetUp() override
    {
        SignInPages::SetUp();
        registerStandardSignInPages();
        m_dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setDpi(96 * GetParam().ratio);
        m_screen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1024, 600));
        QCursor::setPos(512, 300);
    }
    void TearDown() override
    {
        if (LoginDialog* dialog = LoginDialog::current())
            delete dialog;
        m_screen.reset();
        setDpi(m_dpi);
        SignInPages::TearDown();
    }

    qreal m_dpi = 96;
    std::unique_ptr<velmo::test::ScreenOverride> m_screen;
};

TEST_P(SignInWindowOnASmallScreen, TheWindowKeepsToTheWorkAreaAndItsPageScrolls)
{
    const WindowCase& c = GetParam();
    const velmo::test::ScopedCatalogue catalogue(c.language);
    ASSERT_TRUE(catalogue.ok());
    QPointer<LoginDialog> dialog = LoginDialog::showLoginDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ASSERT_DOUBLE_EQ(dialog->pixelRatio(), c.ratio);
    auto* signIn = qobject_cast<SignInWidget*>(dialog->loginWidget()->currentPage());
    ASSERT_NE(signIn, nullptr);
    if (c.page == LoginWidget::CreateAccount)
        emit signIn->sigCreateAccount();
    else if (c.page == LoginWidget::ResetPassword)
        emit signIn->sigForgotPassword();
    ASSERT_EQ(dialog->loginWidget()->loginState(), c.page);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList faults;
    const bool whole = waitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            faults = velmo::test::cutTexts(dialog) + velmo::test::overlappingWidgets(dialog) +
                     velmo::test::widgetsBeyondTheirParent(dialog);
            if (!area.contains(dialog->geometry()))
                faults << QStringLiteral("window %1,%2 %3x%4 beyond the work area")
                              .arg(dialog->x())
                              .arg(dialog->y())
                              .arg(dialog->width())
                              .arg(dialog->height());
            return faults.isEmpty();
        },
        3000);
    EXPECT_TRUE(whole) << qPrintable(faults.join(QStringLiteral("\n  ")));
    // The page reached whole by scrolling, and never sideways.
    if (auto* body = dialog->findChild<QScrollArea*>()) {
        QWidget* content = body->widget();
        EXPECT_GE(body->verticalScrollBar()->maximum() + body->viewport()->height(), content->height());
        EXPECT_LE(content->width(), body->viewport()->width()) << "scrolls sideways";
    } else {
        EXPECT_LE(dialog->loginWidget()->height() + 2 * dialog->shadowMargin(), area.height());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, SignInWindowOnASmallScreen,
    ::testing::Values(WindowCase{"SignIn1x", 1.0, nullptr, LoginWidget::SignIn},
                      WindowCase{"SignIn1xGerman", 1.0, "de-de", LoginWidget::SignIn},
                      WindowCase{"CreateAccount1x", 1.0, nullptr, LoginWidget::CreateAccount},
                      WindowCase{"SignIn15x", 1.5, nullptr, LoginWidget::SignIn},
                      WindowCase{"ResetPassword15xGerman", 1.5, "de-de", LoginWidget::ResetPassword},
                      WindowCase{"SignIn2xChinese", 2.0, "zh-cn", LoginWidget::SignIn},
                      WindowCase{"SignIn2xGerman", 2.0, "de-de", LoginWidget::SignIn},
                      WindowCase{"CreateAccount2xGerman", 2.0, "de-de", LoginWidget::CreateAccount}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

} // namespace
