// The password reset and account deletion windows on a 1024x600 screen at pixel ratios 1, 1.5
// and 2 (the screen's dots per inch and work area changed as the window system changes them):
// each window keeps within the work area, its frame included, and what does not fit scrolls up
// and down with every text whole. The reset form's captions share one font.
#include "DialogsFixture.h"

#include "auth/pages/DeleteAccountDialog.h"
#include "auth/pages/ResetPasswordDialog.h"
#include "auth/pages/ResetPasswordWidget.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "widget/DialogBodyScrollArea.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>

using namespace accountdialogs_test;

namespace {

void setDpi(qreal dpi)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, dpi, dpi);
    QWindowSystemInterface::flushWindowSystemEvents();
}

struct SmallScreenCase
{
    const char* name;
    double ratio;
    QString phone, email, wechat; // empty: not bound
    enum Kind
    {
        Reset,
        Delete
    } kind;
};

void PrintTo(const SmallScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

class DialogsOnASmallScreen : public AccountDialogs, public ::testing::WithParamInterface<SmallScreenCase>
{
protected:
    void SetUp() override
    {
        AccountDialogs::SetUp();
        m_dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        setDpi(96 * GetParam().ratio);
        m_screen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1024, 600));
        QCursor::setPos(512, 300);
    }
    void TearDown() override
    {
        m_screen.reset();
        setDpi(m_dpi);
        AccountDialogs::TearDown();
    }

    qreal m_dpi = 96;
    std::unique_ptr<velmo::test::ScreenOverride> m_screen;
};

// Every text whole, and the scrolling body reaching down to its body's end.
void expectWholeAndReachable(QWidget* window, DialogBodyScrollArea* body)
{
    QStringList cut;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            cut = velmo::test::cutTexts(window) + velmo::test::widgetsBeyondTheirParent(window);
            return cut.isEmpty();
        },
        3000);
    EXPECT_TRUE(whole) << window->width() << "x" << window->height() << ":\n  "
                       << qPrintable(cut.join(QStringLiteral("\n  ")));
    QWidget* content = body->widget();
    EXPECT_GE(body->verticalScrollBar()->maximum() + body->viewport()->height(), content->height());
    EXPECT_LE(content->width(), body->viewport()->width()) << "scrolls sideways";
}

} // namespace

TEST_P(DialogsOnASmallScreen, TheWindowKeepsToTheWorkAreaAndItsPageScrolls)
{
    const SmallScreenCase& c = GetParam();
    signInAs(c.phone, c.email, c.wechat);
    serve(authpages_test::kWxNew,
          authpages_test::Body::json({{"qrcode", "https://wx.example/qr/0123456789abcdef"}, {"session_id", "wx-1"}}));
    serve(authpages_test::kWxCheck, authpages_test::Body::json({{"state", 0}}));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (c.kind == SmallScreenCase::Reset) {
        ResetPasswordDialog dialog(nullptr);
        dialog.setAccount(c.phone.isEmpty() ? c.email : c.phone);
        dialog.setBackToSignInVisible(false);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_DOUBLE_EQ(dialog.pixelRatio(), c.ratio);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.contains(dialog.geometry())) << dialog.geometry().x() << "," << dialog.geometry().y() << " "
                                                     << dialog.width() << "x" << dialog.height() << " in " << area.width() << "x" << area.height();
        expectWholeAndReachable(&dialog, dialog.body());
        return;
    }
    DeleteAccountDialog dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    // With the frame the window system adds.
    EXPECT_LE(dialog.frameGeometry().height(), area.height())
        << "body " << dialog.body()->height() << ", page " << dialog.stack()->height();
    expectWholeAndReachable(&dialog, dialog.body());
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, DialogsOnASmallScreen,
    ::testing::Values(SmallScreenCase{"Reset1x", 1.0, "13800138000", "", "", SmallScreenCase::Reset},
                      SmallScreenCase{"Reset15x", 1.5, "13800138000", "", "", SmallScreenCase::Reset},
                      SmallScreenCase{"Reset2x", 2.0, "", "ab@example.com", "", SmallScreenCase::Reset},
                      SmallScreenCase{"DeleteByPhone15x", 1.5, "13800138000", "", "", SmallScreenCase::Delete},
                      SmallScreenCase{"DeleteByWeChat1x", 1.0, "", "", "Wei", SmallScreenCase::Delete},
                      SmallScreenCase{"DeleteByWeChat15x", 1.5, "", "", "Wei", SmallScreenCase::Delete},
                      SmallScreenCase{"DeleteByWeChat2x", 2.0, "", "", "Wei", SmallScreenCase::Delete},
                      SmallScreenCase{"DeleteByEmail2x", 2.0, "", "ab@example.com", "", SmallScreenCase::Delete}),
    [](const ::testing::TestParamInfo<SmallScreenCase>& info) { return std::string(info.param.name); });

TEST_F(AccountDialogs, TheResetFormsCaptionsShareOneFont)
{
    signInAs(QStringLiteral("13800138000"), QString(), QString());
    ResetPasswordDialog dialog(1.0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const char* captions[] = {"lblAccount", "lblVerificationCode", "lblPassword", "lblConfirmPassword"};
    const QLabel* first = dialog.form()->findChild<QLabel*>(QLatin1String(captions[0]));
    ASSERT_NE(first, nullptr);
    for (const char* name : captions) {
        SCOPED_TRACE(name);
        const QLabel* label = dialog.form()->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().pixelSize(), first->font().pixelSize());
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), first->font().pointSizeF());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), first->palette().color(QPalette::WindowText));
    }
}
