// The password reset and account deletion windows on a 1024x600 screen at pixel ratios 1, 1.5
// and 2 (the screen's dots per inch and work area changed as the window system changes them):
// each window keeps within the work area, its frame included, and what does not fit scrolls up
// and down with every text whole. The binding dialogs keep their size where their page fits it
// and grow where it does not, nothing lying over anything. The reset form's captions share one
// font.
#include "DialogsFixture.h"

#include "auth/pages/BindEmailDialog.h"
#include "auth/pages/BindPhoneDialog.h"
#include "auth/pages/ChangeEmailDialog.h"
#include "auth/pages/DeleteAccountDialog.h"
#include "auth/pages/ResetPasswordDialog.h"
#include "auth/pages/ResetPasswordWidget.h"
#include "auth/pages/UnBindEmailDialog.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "widget/DialogBodyScrollArea.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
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

// A 1024x600 screen at the ratio while it lives.
class SmallScreen
{
public:
    explicit SmallScreen(double ratio) : m_dpi(QGuiApplication::primaryScreen()->logicalDotsPerInch())
    {
        setDpi(96 * ratio);
        m_screen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1024, 600));
        QCursor::setPos(512, 300);
    }
    ~SmallScreen()
    {
        m_screen.reset();
        setDpi(m_dpi);
    }

private:
    qreal m_dpi;
    std::unique_ptr<velmo::test::ScreenOverride> m_screen;
};

template <typename Case>
class OnASmallScreen : public AccountDialogs, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        AccountDialogs::SetUp();
        m_screen = std::make_unique<SmallScreen>(this->GetParam().ratio);
    }
    void TearDown() override
    {
        m_screen.reset();
        AccountDialogs::TearDown();
    }

    std::unique_ptr<SmallScreen> m_screen;
};

using DialogsOnASmallScreen = OnASmallScreen<SmallScreenCase>;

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

struct BindCase
{
    const char* name;
    double ratio;
    const char* language; // null: English
    enum Kind
    {
        BindPhone,
        ChangePhone,
        BindEmail,
        ChangeEmail,
        UnbindEmail
    } kind;
};

void PrintTo(const BindCase& c, std::ostream* out)
{
    *out << c.name;
}

using BindDialogsOnASmallScreen = OnASmallScreen<BindCase>;

// The empty fields whose hint is wider than the room for text.
QStringList cutHints(const QWidget* window)
{
    QStringList cut;
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (!field->isVisibleTo(window) || !field->text().isEmpty() || field->placeholderText().isEmpty()) {
            continue;
        }
        QStyleOptionFrame option;
        option.initFrom(field);
        const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() -
                         field->textMargins().left() - field->textMargins().right();
        const int text = field->fontMetrics().horizontalAdvance(field->placeholderText());
        if (text > room) {
            cut << QStringLiteral("QLineEdit %1 '%2': %3 wide for a hint of %4")
                       .arg(field->objectName(), field->placeholderText())
                       .arg(room)
                       .arg(text);
        }
    }
    return cut;
}

std::unique_ptr<QDialog> bindDialog(BindCase::Kind kind)
{
    switch (kind) {
    case BindCase::BindPhone:
    case BindCase::ChangePhone:
        return std::make_unique<BindPhoneDialog>(nullptr);
    case BindCase::BindEmail:
        return std::make_unique<BindEmailDialog>(nullptr);
    case BindCase::ChangeEmail:
        return std::make_unique<ChangeEmailDialog>(nullptr);
    case BindCase::UnbindEmail:
        return std::make_unique<UnBindEmailDialog>(nullptr);
    }
    return nullptr;
}

// At ratio 1 in English the page fits the dialog's 480 x 400; at 1.5 and 2, and in longer
// languages, it did not, and the code button ran over the confirming one.
TEST_P(BindDialogsOnASmallScreen, NothingLiesOverAnythingAndTheWindowKeepsToTheWorkArea)
{
    const BindCase& c = GetParam();
    const velmo::test::ScopedCatalogue catalogue(c.language);
    ASSERT_TRUE(catalogue.ok());
    signInAs(c.kind == BindCase::BindPhone ? QString() : QStringLiteral("13800138000"), QStringLiteral("ab@example.com"),
             c.kind == BindCase::BindPhone ? QStringLiteral("Wei") : QString());
    serve(authpages_test::kWxNew,
          authpages_test::Body::json({{"qrcode", "https://wx.example/qr/0123456789abcdef"}, {"session_id", "wx-1"}}));
    serve(authpages_test::kWxCheck, authpages_test::Body::json({{"state", 0}}));
    const std::unique_ptr<QDialog> dialog = bindDialog(c.kind);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList faults;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            faults = velmo::test::overlappingWidgets(dialog.get()) + velmo::test::cutTexts(dialog.get()) +
                     velmo::test::widgetsBeyondTheirParent(dialog.get()) + cutHints(dialog.get());
            return faults.isEmpty();
        },
        3000);
    EXPECT_TRUE(whole) << dialog->width() << "x" << dialog->height() << ":\n  "
                       << qPrintable(faults.join(QStringLiteral("\n  ")));
    EXPECT_TRUE(area.contains(dialog->frameGeometry()))
        << dialog->x() << "," << dialog->y() << " " << dialog->width() << "x" << dialog->height();
    if (c.ratio == 1.0 && !c.language) {
        EXPECT_EQ(dialog->size(), QSize(480, 400));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, BindDialogsOnASmallScreen,
    ::testing::Values(BindCase{"ChangePhone1x", 1.0, nullptr, BindCase::ChangePhone},
                      BindCase{"UnbindEmail1x", 1.0, nullptr, BindCase::UnbindEmail},
                      BindCase{"ChangePhone15xGerman", 1.5, "de-de", BindCase::ChangePhone},
                      BindCase{"ChangePhone2xGerman", 2.0, "de-de", BindCase::ChangePhone},
                      BindCase{"BindPhoneByWeChat15x", 1.5, nullptr, BindCase::BindPhone},
                      BindCase{"BindEmail15x", 1.5, nullptr, BindCase::BindEmail},
                      BindCase{"BindEmail2x", 2.0, nullptr, BindCase::BindEmail},
                      BindCase{"ChangeEmail2xChinese", 2.0, "zh-cn", BindCase::ChangeEmail},
                      BindCase{"UnbindEmail15xGerman", 1.5, "de-de", BindCase::UnbindEmail},
                      BindCase{"UnbindEmail2x", 2.0, nullptr, BindCase::UnbindEmail}),
    [](const ::testing::TestParamInfo<BindCase>& info) { return std::string(info.param.name); });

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
