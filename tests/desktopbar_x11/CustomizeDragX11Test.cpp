// Rows of the button customisation dialog dragged with the real pointer (xdotool): the hidden
// row keeps the pointer until the release, and a dialog closed by a key in mid-drag takes the
// floating picture and the placeholder with it.
#include "desktopbar/EditToolBallActionsDialog.h"
#include "desktopbar/ToolBallActionItemWidget.h"

#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace CustomizeDragX11Test {

using velmo::test::WindowManagerSession;

void xdotool(const QStringList& args)
{
    const auto result = velmo::test::runChild(QStringLiteral("xdotool"), args);
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.err);
}

// xdotool ends once the server has taken its input: what the server sent for it is handled here
// after a round trip.
void handled()
{
    QGuiApplication::sync();
}

void moveTo(QPoint p)
{
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    handled();
}

QString order(const EditToolBallActionsDialog& dialog)
{
    QStringList keys;
    for (const ToolBallActionItemWidget* row : dialog.rows()) {
        keys << row->action().key;
    }
    return keys.join(QLatin1Char(' '));
}

class CustomizeDrag : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WindowManagerSession::shared().isRunning())
            << qPrintable(WindowManagerSession::shared().error());
        ASSERT_TRUE(WindowManagerSession::takesNewWindows());
        for (const char* key : {"a", "b", "c", "d"}) {
            mActions << DesktopBarAction{key, QString(key).toUpper(), QString(), QString(QChar(0xE69C)),
                                         QString()};
        }
        mShow = QStringLiteral("a,b,c,d");
        mDialog = std::make_unique<EditToolBallActionsDialog>(&mActions, &mShow, &mMore, &mHide);
        mDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mDialog.get()));
        mDialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mDialog.get()));
        handled();
    }
    void TearDown() override { xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}); }
    QPoint handleOf(int index) const
    {
        const ToolBallActionItemWidget* row = mDialog->rows().at(index);
        return row->mapToGlobal(row->handleIcon()->geometry().center());
    }
    // Presses on the first row's handle and moves the pointer, in steps, below the third row.
    void dragFirstBelowThird()
    {
        const QPoint start = handleOf(0);
        const QPoint below = handleOf(2) + QPoint(0, mDialog->rows().at(2)->height() / 2 + 2);
        moveTo(start);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        handled();
        for (int step = 1; step <= 6; ++step) {
            moveTo(start + (below - start) * step / 6);
        }
    }
    QList<DesktopBarAction> mActions;
    QString mShow, mMore, mHide;
    std::unique_ptr<EditToolBallActionsDialog> mDialog;
};

TEST_F(CustomizeDrag, TheHiddenRowFollowsThePointerToItsNewPlace)
{
    dragFirstBelowThird();
    QPointer<QWidget> image = mDialog->dragImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image->isVisible());
    EXPECT_FALSE(mDialog->rows().at(0)->isVisible());
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return mDialog->dragImage() == nullptr; }, 3000));
    EXPECT_EQ(order(*mDialog), "b c a d");
    EXPECT_EQ(mDialog->dragPlaceholder(), nullptr);
    QTRY_VERIFY(image.isNull());
    for (const ToolBallActionItemWidget* row : mDialog->rows()) {
        EXPECT_TRUE(row->isVisible()) << qPrintable(row->action().key);
    }
}

TEST_F(CustomizeDrag, EscInMidDragTakesThePictureAlong)
{
    dragFirstBelowThird();
    QPointer<QWidget> image = mDialog->dragImage();
    ASSERT_FALSE(image.isNull());
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mDialog->isVisible(); }, 3000));
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(mDialog->dragPlaceholder(), nullptr);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    handled();
    EXPECT_EQ(order(*mDialog), "a b c d");
    // Nothing of ours is left on the screen.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << qPrintable(window->metaObject()->className());
    }
}

} // namespace CustomizeDragX11Test
