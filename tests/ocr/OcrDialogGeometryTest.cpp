// The result dialog's geometry: flat images above the text, others beside it; the text alone
// when the image is hidden; never larger than the screen nor smaller than the minimum; images
// never enlarged, and zoomed within the view's range.
#include "OcrTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "platform/kits/JuxIconButton.h"
#include "platform/kits/JuxOcrTextBlockList.h"
#include "support/OcrTextImage.h"
#include "widget/JuxImageView.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace OcrDialogGeometryTest {

class DialogGeometry : public ::testing::Test
{
protected:
    std::unique_ptr<OcrConfirmedDialog> open(const QSize& imageSize, const QString& text = QStringLiteral("Some text"))
    {
        auto dialog = std::make_unique<OcrConfirmedDialog>(OcrTestSupport::paramsWithResult(imageSize, text), nullptr);
        dialog->show();
        QTest::qWait(50);
        return dialog;
    }

    QSize available() const { return QGuiApplication::primaryScreen()->availableGeometry().size(); }

    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
};

TEST_F(DialogGeometry, FlatImagesGoAboveTheTextOthersBesideIt)
{
    struct PlacementCase
    {
        QSize image;
        int placement;
        Qt::Orientation orientation;
    };
    const PlacementCase cases[] = {{QSize(900, 200), 1, Qt::Vertical},
                                   {QSize(400, 300), 0, Qt::Horizontal},
                                   {QSize(300, 100), 0, Qt::Horizontal}}; // exactly a third: beside
    for (const PlacementCase& c : cases) {
        auto dialog = open(c.image);
        EXPECT_EQ(dialog->imagePlacement(), c.placement) << c.image.width() << "x" << c.image.height();
        EXPECT_EQ(dialog->splitter()->orientation(), c.orientation);
        EXPECT_EQ(dialog->splitter()->widget(0) == dialog->imageFrame(), c.placement == 1);
        EXPECT_GT(dialog->splitter()->handleWidth(), 0);
    }
}

TEST_F(DialogGeometry, AHiddenImageLeavesTheWholeSplitterToTheText)
{
    auto dialog = open(QSize(400, 300), QString(400, QLatin1Char('w')));
    dialog->showOriginalCheckBox()->setChecked(false);
    EXPECT_FALSE(dialog->imageFrame()->isVisible());
    EXPECT_EQ(dialog->splitter()->handleWidth(), 0);
    EXPECT_EQ(dialog->splitterSizes(false), (QList<int>{1, 0}));
    // Sized from the text alone: at most three quarters of the screen plus the chrome.
    const QSize size = dialog->contentDefaultWindowSize(1.0);
    EXPECT_LE(size.width(), available().width() * 3 / 4 + 2 * dialog->shadowMargin() + 86);
    EXPECT_GT(size.width(), 300);
}

TEST_F(DialogGeometry, AnImageLargerThanTheScreenIsScaledDownInside)
{
    for (const QSize& image : {QSize(5000, 3500), QSize(6000, 1000), QSize(800, 9000)}) {
        auto dialog = open(image);
        const int s = dialog->shadowMargin();
        const QSize size = dialog->contentDefaultWindowSize(1.0);
        EXPECT_LE(size.width(), available().width() + 2 * s);
        EXPECT_LE(size.height(), available().height() + 2 * s);
        EXPECT_GE(dialog->width(), dialog->minimumWidth());
        EXPECT_LE(dialog->width(), available().width() + 2 * s);
        EXPECT_LE(dialog->height(), available().height() + 2 * s);
    }
}

TEST_F(DialogGeometry, ASmallImageOpensAtItsNaturalSizeAndZoomStaysInRange)
{
    auto dialog = open(QSize(120, 90));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->imageView()->viewport()->width() > 120; }, 5000));
    dialog->fitImageViews();
    EXPECT_DOUBLE_EQ(dialog->imageView()->currentScale(), 1.0);
    EXPECT_TRUE(dialog->isImageAtActualSize());
    EXPECT_EQ(dialog->zoomModeButton()->toolTip(), QStringLiteral("Fit to window"));
    EXPECT_EQ(dialog->zoomLabel()->text(), QStringLiteral("100%"));

    dialog->zoomImageIn();
    EXPECT_EQ(dialog->zoomLabel()->text(), QStringLiteral("110%"));
    for (int i = 0; i < 200; ++i) {
        dialog->zoomImageIn();
    }
    EXPECT_LE(dialog->imageView()->currentScale(), dialog->imageView()->maximumScale() + 1e-9);
    for (int i = 0; i < 200; ++i) {
        dialog->zoomImageOut();
    }
    EXPECT_GE(dialog->imageView()->currentScale(), dialog->imageView()->minimumScale() - 1e-9);
    EXPECT_GE(dialog->imageView()->currentScale(), 0.01 - 1e-9);

    dialog->toggleImageZoomMode();
    EXPECT_FALSE(dialog->isImageAtActualSize());
    EXPECT_EQ(dialog->zoomModeButton()->toolTip(), QStringLiteral("Actual size"));
}

TEST_F(DialogGeometry, TheLoadingPageHasOneFixedSizeUntilTheResult)
{
    OcrConfirmedDialog dialog(OcrTestSupport::paramsToRecognise(QStringLiteral("Loading page text")), nullptr);
    dialog.show();
    ASSERT_TRUE(dialog.isRecognizing());
    const QSize expected = QSize(824, 612).boundedTo(available());
    EXPECT_EQ(dialog.size(), expected);
    EXPECT_EQ(dialog.minimumSize(), expected);
    EXPECT_EQ(dialog.maximumSize(), expected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isRecognizing(); }, 60000));
    EXPECT_EQ(dialog.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_LT(dialog.minimumWidth(), expected.width());
}

} // namespace OcrDialogGeometryTest
