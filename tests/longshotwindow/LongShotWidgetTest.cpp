#include "longshot/LongShotWidget.h"

#include "configuration/ConfStorage.h"
#include "support/ImageTools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kViewHeight = 300;

QImage documentImage(int repeats = 1)
{
    const QImage photo =
        QImage(QStringLiteral(VELMO_LONGSHOT_FIXTURES "/tall-photos.jpg")).convertToFormat(QImage::Format_RGB32);
    QImage doc(photo.width(), photo.height() * repeats, QImage::Format_RGB32);
    for (int i = 0; i < repeats; ++i) {
        for (int y = 0; y < photo.height(); ++y) {
            memcpy(doc.scanLine(i * photo.height() + y), photo.constScanLine(y), size_t(doc.bytesPerLine()));
        }
    }
    return doc;
}

QString& quickSaveSetting()
{
    static QString value;
    return value;
}

// A page under the capture rectangle that the test scrolls; the window's grabs see its view.
class LongShotWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfStorage::instance()->registerConf(QStringLiteral("Save.QuickSave"), &quickSaveSetting());
        LongShotWidget::setGrabberForTest([this](const QRect& rect) {
            return document.copy(0, scrollTop, rect.width(), rect.height());
        });
        window = new LongShotWidget(QRect(100, 100, document.width(), kViewHeight));
        window->show();
    }
    void TearDown() override
    {
        delete window.data();
        LongShotWidget::setGrabberForTest({});
    }

    void scrollTo(int top)
    {
        scrollTop = top;
        window->captureTick();
    }
    void scrollThrough(int from, int to, int step)
    {
        for (int t = from; step > 0 ? t < to : t > to; t += step) {
            scrollTo(t);
        }
        scrollTo(to);
    }
    QPushButton* button(const char* name) const
    {
        return window->actionsBar()->findChild<QPushButton*>(QLatin1String(name));
    }

    QImage document = documentImage();
    int scrollTop = 0;
    QPointer<LongShotWidget> window;
    QTemporaryDir dir;
};

} // namespace

TEST_F(LongShotWindow, HandScrollingBuildsTheWholePage)
{
    window->startStop();
    ASSERT_TRUE(window->isCapturing());
    EXPECT_FALSE(button("CopyButton")->isEnabled());
    scrollThrough(0, 1500, 47);
    EXPECT_EQ(window->sizeText(), QStringLiteral("320 x 1800"));
    EXPECT_TRUE(window->exportImage() == document.copy(0, 0, 320, 1800));
    EXPECT_TRUE(button("CopyButton")->isEnabled());
    bool found = false;
    EXPECT_EQ(window->fileNameVariable(QStringLiteral("height"), &found), QStringLiteral("1800"));
    EXPECT_TRUE(found);
    // Stop clears the capture; the next start begins a new one.
    window->startStop();
    EXPECT_FALSE(window->isCapturing());
    EXPECT_EQ(window->stitchedLength(), 0);
}

TEST_F(LongShotWindow, ScrollingBackTrimsAtTheViewsEdgeWithAutoCrop)
{
    window->setAutoCropEnabled(true);
    window->startStop();
    scrollThrough(0, 600, 50);
    ASSERT_EQ(window->stitchedLength(), 900);
    scrollThrough(600, 300, -50);
    EXPECT_EQ(window->stitchedLength(), 600);
    EXPECT_TRUE(window->exportImage() == document.copy(0, 0, 320, 600));
    // Forward again adds content as before.
    scrollThrough(300, 700, 50);
    EXPECT_TRUE(window->exportImage() == document.copy(0, 0, 320, 1000));
}

TEST_F(LongShotWindow, ScrollingBackKeepsAllContentWithoutAutoCrop)
{
    window->setAutoCropEnabled(false);
    window->startStop();
    scrollThrough(600, 900, 50);
    scrollThrough(900, 400, -50);
    EXPECT_TRUE(window->exportImage() == document.copy(0, 400, 320, 800));
}

TEST_F(LongShotWindow, CropButtonsKeepTheViewsSide)
{
    window->setAutoCropEnabled(false);
    window->startStop();
    scrollThrough(0, 600, 50);
    scrollThrough(600, 400, -50);
    window->cropEnd();
    EXPECT_TRUE(window->exportImage() == document.copy(0, 0, 320, 700));
    window->cropStart();
    EXPECT_TRUE(window->exportImage() == document.copy(0, 400, 320, 300));
}

TEST_F(LongShotWindow, QuickSaveWritesThePageAndEndsTheWindow)
{
    quickSaveSetting() = dir.filePath(QStringLiteral("Long.png"));
    window->startStop();
    scrollThrough(0, 900, 61);
    QSignalSpy saved(window.data(), &LongShotWidget::sigSaveFinished);
    window->quickSave();
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_TRUE(saved.first().at(0).toBool());
    const QString path = saved.first().at(1).toString();
    EXPECT_TRUE(velmo::test::pngcheckPasses(path));
    EXPECT_TRUE(QImage(path).convertToFormat(QImage::Format_RGB32) == document.copy(0, 0, 320, 1200));
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, 5000));
}

// A failed save must not throw the capture away: the window comes back with it.
TEST_F(LongShotWindow, QuickSaveThatCannotWriteKeepsTheCapture)
{
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(velmo::test::writeBytes(notAFolder, QByteArrayLiteral("x")));
    quickSaveSetting() = notAFolder + QStringLiteral("/Long.png");
    window->startStop();
    scrollThrough(0, 300, 50);
    const int length = window->stitchedLength();
    window->quickSave();
    QTest::qWait(200);
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isClosing());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->stitchedLength(), length);
    EXPECT_TRUE(button("QuickSaveButton")->isEnabled());
}

TEST_F(LongShotWindow, PinWithoutAnImageOrPinWindowsKeepsTheWindow)
{
    window->pinToScreen(); // nothing captured yet
    EXPECT_FALSE(window->isClosing());
    window->startStop();
    scrollThrough(0, 100, 50);
    window->pinToScreen(); // pins are not part of the program yet
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isClosing());
    EXPECT_GT(window->stitchedLength(), 0);
}

TEST_F(LongShotWindow, CopyLeavesTheImageOnTheClipboardAndEnds)
{
    window->startStop();
    scrollThrough(0, 200, 50);
    window->copy();
    EXPECT_TRUE(window->isClosing());
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.isNull(); }, 5000));
}

TEST_F(LongShotWindow, PastTheSuperLongLengthOnlySavingIsOffered)
{
    document = documentImage(11);
    window->startStop();
    scrollThrough(0, 29000, 149);
    ASSERT_GT(window->stitchedLength(), LongShotWidget::kSuperLongLength);
    EXPECT_TRUE(window->exportImage().isNull());
    EXPECT_FALSE(button("CopyButton")->isEnabled());
    EXPECT_FALSE(button("PinButton")->isEnabled());
    EXPECT_TRUE(button("SaveButton")->isEnabled());
    window->copy();
    EXPECT_FALSE(window->isClosing());
}
