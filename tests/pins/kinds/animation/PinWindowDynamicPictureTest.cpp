#include "PinTestSupport.h"

#include "pins/PinWindowRoute.h"
#include "pins/kinds/animation/AnimatedWebPReader.h"
#include "pins/kinds/animation/PinGraphicsDynamicItem.h"
#include "pins/kinds/animation/PinWindowDynamicPicture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

class AnimatedPinTest : public PinFixture
{
protected:
    // Frames of solid colours made with ImageMagick (GIF) or img2webp (WebP). The frames are written
    // as palette PNGs: ImageMagick then needs no colour reduction for the GIF, which costs it
    // seconds per frame.
    QString makeAnimation(const QString& name, int frames, int delayCs, int loop)
    {
        const QStringList colours{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue"),
                                  QStringLiteral("yellow"), QStringLiteral("black"), QStringLiteral("white")};
        const QString out = mDir.filePath(name);
        const bool webp = name.endsWith(QLatin1String(".webp"));
        QStringList args;
        if (webp) {
            args << QStringLiteral("-loop") << QString::number(loop);
        } else {
            args << QStringLiteral("-delay") << QString::number(delayCs);
        }
        for (int i = 0; i < frames; ++i) {
            const QString png = mDir.filePath(QStringLiteral("f%1.png").arg(i));
            QImage image(16, 16, QImage::Format_Indexed8);
            image.setColorTable({QColor(colours.at(i % colours.size())).rgb()});
            image.fill(0);
            EXPECT_TRUE(image.save(png));
            if (webp) {
                args << QStringLiteral("-d") << QString::number(delayCs * 10);
            }
            args << png;
        }
        if (webp) {
            args << QStringLiteral("-o") << out;
            EXPECT_EQ(QProcess::execute(QStringLiteral("img2webp"), args), 0);
        } else {
            args << QStringLiteral("-loop") << QString::number(loop) << QStringLiteral("GIF:") + out;
            EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), args), 0);
        }
        return out;
    }
    PinWindowDynamicPicture* pinFile(const QString& path)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        PinWindowDynamicPicture* pin = PinWindowDynamicPicture::fromQMimeData(&mime);
        mPins << pin;
        return pin;
    }
    // A pin a test left goes with it: its decoding thread, still filling its budget, would
    // outlive the test and the program.
    void TearDown() override
    {
        for (const QPointer<PinWindowDynamicPicture>& pin : qAsConst(mPins)) {
            if (pin && !(PinWindowRoute::exists() && PinWindowRoute::instance()->pins().contains(pin.data()))) {
                delete pin.data();
            }
        }
        PinFixture::TearDown();
    }

private:
    QList<QPointer<PinWindowDynamicPicture>> mPins;
};

} // namespace

TEST_F(AnimatedPinTest, KindTakesSingleAnimatedFilesOnly)
{
    const QString gif = makeAnimation(QStringLiteral("anim.GIF"), 3, 5, 0);
    const QString still = mDir.filePath(QStringLiteral("still.png"));
    ASSERT_TRUE(makeTestImage(20, 20, qRgb(1, 2, 3)).save(still));
    PinWindowDynamicPicture* pin = pinFile(gif);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->record().type(), QStringLiteral("DynamicImage"));
    EXPECT_TRUE(pin->mediaPath().endsWith(QLatin1String(".gif")));
    EXPECT_TRUE(QFile::exists(pin->mediaPath()));
    pin->destoryPinNoConfirm();
    settle();

    EXPECT_EQ(pinFile(still), nullptr);
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(gif), QUrl::fromLocalFile(gif)});
    EXPECT_EQ(PinWindowDynamicPicture::fromQMimeData(&two), nullptr);
}

// A file that is named like an animation but does not load leaves no pin, row or file behind.
TEST_F(AnimatedPinTest, FailedLoadLeavesNothing)
{
    const QString bad = mDir.filePath(QStringLiteral("broken.gif"));
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("GIF89a this is not really an image");
    }
    const int rowsBefore = countRows(QStringLiteral("1=1"));
    EXPECT_EQ(pinFile(bad), nullptr);
    settle();
    EXPECT_EQ(countRows(QStringLiteral("1=1")), rowsBefore);
    EXPECT_TRUE(dataFiles().isEmpty()) << dataFiles().join(QLatin1Char(' ')).toStdString();
}

// An item without frames steps nowhere instead of dividing by zero.
TEST(AnimatedItem, StepsWithoutFramesDoNothing)
{
    PinGraphicsDynamicItem item;
    item.nextFrame();
    item.prevFrame();
    item.play();
    EXPECT_EQ(item.frameCount(), 0);
    EXPECT_EQ(item.currentFrameIndex(), 0);
}

TEST_F(AnimatedPinTest, PlaysWithinTheFrameBudget)
{
    PinWindowDynamicPicture* pin = pinFile(makeAnimation(QStringLiteral("play.gif"), 6, 2, 0));
    ASSERT_NE(pin, nullptr);
    PinGraphicsDynamicItem* item = pin->frameItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isPlaying());
    EXPECT_EQ(item->frameCount(), 6);
    QSet<int> seen;
    int maxQueued = 0;
    EXPECT_TRUE(waitFor([&]() {
        seen.insert(item->currentFrameIndex());
        maxQueued = qMax(maxQueued, item->queuedFrames());
        return seen.size() == 6;
    }));
    EXPECT_LE(maxQueued, 3);
    // Paused, the decoder fills its budget and stops there.
    item->pause();
    QTest::qWait(100);
    EXPECT_LE(item->queuedFrames(), 3);
}

TEST_F(AnimatedPinTest, StepsWrapAround)
{
    PinWindowDynamicPicture* pin = pinFile(makeAnimation(QStringLiteral("steps.gif"), 4, 50, 0));
    ASSERT_NE(pin, nullptr);
    PinGraphicsDynamicItem* item = pin->frameItem();
    ASSERT_NE(item, nullptr);
    item->pause();
    ASSERT_EQ(item->currentFrameIndex(), 0);
    pin->prevFrame();
    EXPECT_EQ(item->currentFrameIndex(), 3);
    EXPECT_FALSE(item->isPlaying());
    pin->nextFrame();
    EXPECT_EQ(item->currentFrameIndex(), 0);
    const QRgb first = item->currentImage().pixel(0, 0);
    pin->nextFrame();
    EXPECT_EQ(item->currentFrameIndex(), 1);
    EXPECT_NE(item->currentImage().pixel(0, 0), first);
}

TEST_F(AnimatedPinTest, SpeedStepsAndMenu)
{
    PinWindowDynamicPicture* pin = pinFile(makeAnimation(QStringLiteral("speed.gif"), 3, 10, 0));
    ASSERT_NE(pin, nullptr);
    pin->frameItem()->pause();
    std::unique_ptr<QMenu> menu(new QMenu);
    pin->fillMenu(menu.get());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Play"), QStringLiteral("Next Frame"),
                                  QStringLiteral("Previous Frame"), QStringLiteral("Speed Up"),
                                  QStringLiteral("Speed Down"), QStringLiteral("Reset Speed"),
                                  QStringLiteral("Speed: 1.0x"), QStringLiteral("Frame: 1/3")}));
    for (int i = 0; i < 5; ++i) {
        pin->speedUp();
    }
    EXPECT_DOUBLE_EQ(pin->frameItem()->speed(), 7.59375);
    pin->speedUp();
    EXPECT_DOUBLE_EQ(pin->frameItem()->speed(), 8.0);
    pin->resetSpeed();
    for (int i = 0; i < 10; ++i) {
        pin->speedDown();
    }
    EXPECT_DOUBLE_EQ(pin->frameItem()->speed(), 0.1);
}

TEST_F(AnimatedPinTest, WebPPlaysItsLoopsAndStopsOnTheLastFrame)
{
    const QString webp = makeAnimation(QStringLiteral("once.webp"), 3, 2, 1);
    AnimatedWebPReader reader;
    ASSERT_TRUE(reader.open(webp));
    EXPECT_EQ(reader.loopCount(), 0);
    EXPECT_EQ(reader.frameCount(), 3);
    PinWindowDynamicPicture* pin = pinFile(webp);
    ASSERT_NE(pin, nullptr);
    PinGraphicsDynamicItem* item = pin->frameItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(waitFor([&]() { return !item->isPlaying(); }));
    EXPECT_EQ(item->currentFrameIndex(), 2);
    EXPECT_TRUE(item->isDecodingDone());
}

TEST_F(AnimatedPinTest, ComesBackAfterARestart)
{
    PinWindowDynamicPicture* pin = pinFile(makeAnimation(QStringLiteral("keep.gif"), 3, 10, 0));
    ASSERT_NE(pin, nullptr);
    route()->addPin(pin, false);
    pin->saveData();
    PinWindowRoute* next = restart();
    ASSERT_EQ(next->pins().size(), 1);
    auto* back = qobject_cast<PinWindowDynamicPicture*>(next->pins().first());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->frameItem(), nullptr);
    EXPECT_EQ(back->frameItem()->frameCount(), 3);
    EXPECT_TRUE(back->frameItem()->isPlaying());
}
