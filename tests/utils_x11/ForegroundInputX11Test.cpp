#include "utils/JuxFocusUtils.h"

#include "platform/desktop/ForegroundInput.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using velmo::platform::ForegroundFocus;
using velmo::platform::ForegroundInput;

namespace {

// A window of this process with a focused line edit: the X server's focus is on it.
class FocusedWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_edit.setWindowTitle(QStringLiteral("focus target"));
        m_edit.resize(300, 40);
        m_edit.show();
        m_edit.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_edit, 5000));
        m_edit.setFocus();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                ForegroundFocus focus;
                return ForegroundInput::instance().queryFocus(focus) && !focus.foregroundClassName.isEmpty();
            },
            5000));
    }

    QLineEdit m_edit;
};

} // namespace

TEST_F(FocusedWindow, ReportsTheForegroundProgram)
{
    ForegroundFocus focus;
    ASSERT_TRUE(ForegroundInput::instance().queryFocus(focus));
    EXPECT_FALSE(focus.caretShown);
    EXPECT_EQ(focus.focusClassName, focus.foregroundClassName);
    EXPECT_EQ(focus.processFileName, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // A Qt line edit is no Win32 edit control: nothing tells X11 clients that a text field has focus.
    EXPECT_FALSE(JuxFocusUtils::hasSystemInputFocus());
}

TEST_F(FocusedWindow, PasteReachesTheFocusedInput)
{
    QApplication::clipboard()->setText(QStringLiteral("pasted by XTest"));
    JuxFocusUtils::pasteToFocusedInput();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_edit.text() == QStringLiteral("pasted by XTest"); }, 5000))
        << m_edit.text().toStdString();
}

TEST(ForegroundInputKeys, UnknownKeyIsRefused)
{
    EXPECT_FALSE(ForegroundInput::instance().sendKeys({{Qt::Key_F35, true}}));
}
