// The result dialog on screens of other pixel ratios: a move onto such a screen rescales the
// window about the cursor and every metric with it; a move whose scaled window would land on a
// screen of yet another ratio changes nothing; the loading page keeps its one fixed size. The
// offscreen platform has one screen of ratio 1, so the tests say which ratio each point has; it
// is as large as a common desktop, where the window fits at each of those ratios.
#include "OcrTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "widget/RotatingLabel.h"
#include "platform/kits/JuxOcrTextBlockList.h"
#include "support/OcrTextImage.h"
#include "support/ScreenOverride.h"
#include "widget/JuxImageView.h"

#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace OcrDialogRatioTest {

class DialogRatio : public ::testing::Test
{
protected:
    void TearDown() override { OcrConfirmedDialog::setScreenRatioLookup({}); }

    std::unique_ptr<OcrConfirmedDialog> openWithResult()
    {
        auto dialog = std::make_unique<OcrConfirmedDialog>(
            OcrTestSupport::paramsWithResult(QSize(160, 120), QStringLiteral("Short text")), nullptr);
        dialog->show();
        QTest::qWait(50);
        return dialog;
    }

    // The visible body of the window, without its shadow.
    static QRect body(const OcrConfirmedDialog& dialog)
    {
        const int s = dialog.shadowMargin();
        return dialog.frameGeometry().adjusted(s, s, -s, -s);
    }

    // Moves the window by a few pixels, as a drag onto the other screen ends.
    static void nudge(OcrConfirmedDialog& dialog)
    {
        dialog.move(dialog.pos() + QPoint(4, 2));
        QTest::qWait(50);
    }

    const velmo::test::ScreenOverride screen{QRect(0, 0, 1920, 1080)};
    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
};

TEST_F(DialogRatio, AMoveOntoAScreenOfAnotherRatioRescalesAboutTheCursor)
{
    auto dialog = openWithResult();
    // The offscreen screen's own ratio (its dots per inch over 96).
    const double r0 = dialog->pixelRatio();
    ASSERT_GT(std::abs(r0 - 1.5), 0.1);
    EXPECT_EQ(dialog->splitter()->handleWidth(), std::lround(17 * r0));
    nudge(*dialog);
    // Where the next nudge puts the window: there it finds the other ratio.
    const QRect before = body(*dialog).translated(4, 2);
    const QPoint cursor = before.center() + QPoint(40, 20);
    QCursor::setPos(cursor);
    OcrConfirmedDialog::setScreenRatioLookup([](const QPoint&) { return 1.5; });
    nudge(*dialog);

    ASSERT_DOUBLE_EQ(dialog->pixelRatio(), 1.5);
    const QRect after = body(*dialog);
    const double k = 1.5 / r0;
    EXPECT_NEAR(after.width(), before.width() * k, 1.0);
    EXPECT_NEAR(after.height(), before.height() * k, 1.0);
    // The point under the cursor stays under it.
    EXPECT_NEAR(cursor.x() - after.left(), (cursor.x() - before.left()) * k, 1.5);
    EXPECT_NEAR(cursor.y() - after.top(), (cursor.y() - before.top()) * k, 1.5);
    // The metrics follow the ratio.
    EXPECT_EQ(dialog->shadowMargin(), 36);
    EXPECT_EQ(dialog->splitter()->handleWidth(), 26);
    EXPECT_EQ(dialog->imageFrame()->minimumWidth(), 405);
    const QMargins textMargins = dialog->textEdit()->parentWidget()->layout()->contentsMargins();
    EXPECT_EQ(textMargins, QMargins(24, 24, 24, 12));
    EXPECT_EQ(dialog->spinner()->size(), QSize(36, 36));
    EXPECT_DOUBLE_EQ(dialog->imageView()->pixelRatio(), 1.5);
    // At least the design's minimum at that ratio; wider where its rows need it whole.
    EXPECT_GE(dialog->minimumWidth(), 780);
    EXPECT_EQ(dialog->minimumHeight(), 540);
    // The menus are styled at the new ratio: the sheet's 4 pixels of menu padding become 6.
    EXPECT_TRUE(dialog->layoutMenu()->styleSheet().contains(QStringLiteral("padding: 6px;")));

    // Back on the first screen the first metrics return.
    OcrConfirmedDialog::setScreenRatioLookup([r0](const QPoint&) { return r0; });
    nudge(*dialog);
    EXPECT_DOUBLE_EQ(dialog->pixelRatio(), r0);
    EXPECT_EQ(dialog->splitter()->handleWidth(), std::lround(17 * r0));
    EXPECT_TRUE(dialog->layoutMenu()->styleSheet().contains(QStringLiteral("padding: 4px;")));
    EXPECT_NEAR(body(*dialog).width(), before.width(), 2.0);
}

TEST_F(DialogRatio, AWindowThatWouldLandOnYetAnotherRatioStaysAsItIs)
{
    auto dialog = openWithResult();
    nudge(*dialog);
    const double r0 = dialog->pixelRatio();
    const int handle = dialog->splitter()->handleWidth();
    // The window's own place has ratio 1.5; scaled about a cursor far to the lower right it
    // would move up and left, onto a place of ratio 2.
    const QRect expectedBody = body(*dialog).translated(4, 2);
    QCursor::setPos(expectedBody.bottomRight() + QPoint(3000, 3000));
    OcrConfirmedDialog::setScreenRatioLookup(
        [expectedBody](const QPoint& p) { return expectedBody.contains(p) ? 1.5 : 2.0; });
    const QSize sizeBefore = dialog->size();
    nudge(*dialog);
    ASSERT_EQ(body(*dialog), expectedBody);
    EXPECT_DOUBLE_EQ(dialog->pixelRatio(), r0);
    EXPECT_EQ(dialog->size(), sizeBefore);
    EXPECT_EQ(dialog->splitter()->handleWidth(), handle);
}

TEST_F(DialogRatio, TheLoadingPageKeepsItsFixedSizeAtTheNewRatio)
{
    OcrConfirmedDialog dialog(OcrTestSupport::paramsToRecognise(QStringLiteral("Loading at another ratio")), nullptr);
    dialog.show();
    QTest::qWait(20);
    ASSERT_TRUE(dialog.isRecognizing());
    QCursor::setPos(body(dialog).center());
    OcrConfirmedDialog::setScreenRatioLookup([](const QPoint&) { return 1.25; });
    dialog.rescaleToPixelRatio(1.25);
    EXPECT_DOUBLE_EQ(dialog.pixelRatio(), 1.25);
    EXPECT_EQ(dialog.size(), QSize(1030, 765));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isRecognizing(); }, 60000));
    EXPECT_EQ(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(DialogRatio, AResultArrivingOnAScreenOfAnotherRatioIsShownAtThatRatio)
{
    OcrConfirmedDialog dialog(OcrTestSupport::paramsToRecognise(QStringLiteral("Screen changed meanwhile")), nullptr);
    dialog.show();
    QTest::qWait(20);
    ASSERT_TRUE(dialog.isRecognizing());
    // The screen's ratio changes while the recognition runs, without any move of the window.
    OcrConfirmedDialog::setScreenRatioLookup([](const QPoint&) { return 1.25; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isRecognizing(); }, 60000));
    EXPECT_DOUBLE_EQ(dialog.pixelRatio(), 1.25);
    EXPECT_EQ(dialog.splitter()->handleWidth(), std::lround(17 * 1.25));
    EXPECT_TRUE(dialog.resultPage()->isVisible());
}

} // namespace OcrDialogRatioTest
