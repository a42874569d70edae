// An image pin's picture leaves memory a while after its last use and comes back, the same, at
// the next one; a picture that changes while it packs is never replaced by the old one's pack.
#include "pins/kinds/image/PinPicture.h"

#include "support/GlobalPoolHold.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kWaitMs = 30000;

QPixmap screenLike(QRgb ink)
{
    QImage image(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x * 255 / 319, y, (x + y) % 256));
        }
    }
    QPainter painter(&image);
    painter.setPen(QColor(ink));
    for (int line = 0; line < 10; ++line) {
        painter.drawText(4, 16 + line * 18, QStringLiteral("Line %1 of a window's text").arg(line));
    }
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap noise()
{
    QImage image(320, 200, QImage::Format_RGB32);
    QRandomGenerator random(3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, random.generate() | 0xff000000);
        }
    }
    return QPixmap::fromImage(image);
}

bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, kWaitMs);
}

// The pool's work done and what it posted back delivered.
void settle()
{
    QThreadPool::globalInstance()->waitForDone(kWaitMs);
    QCoreApplication::processEvents();
}

} // namespace

TEST(PinPicture, IdlePixelsPackAndComeBackTheSame)
{
    const QPixmap source = screenLike(qRgb(0, 0, 0));
    const QImage pixels = source.toImage();
    const std::shared_ptr<PinPicture> picture = PinPicture::create(source);
    picture->setIdleMs(20);
    ASSERT_TRUE(waitFor([&] { return picture->isPacked(); }));
    // What is known without the pixels.
    EXPECT_EQ(picture->size(), source.size());
    EXPECT_FALSE(picture->hasAlphaChannel());
    EXPECT_EQ(picture->pixmap().toImage(), pixels);
    EXPECT_FALSE(picture->isPacked());
    // The pack stays good: after the next use the pixels go again without packing anew.
    ASSERT_TRUE(waitFor([&] { return picture->isPacked(); }));
    EXPECT_EQ(picture->pixmap().toImage(), pixels);
}

// The content changes (a processing, another display mode) while the earlier content packs on
// its thread: the late pack is not taken, and the new content packs in its turn.
TEST(PinPicture, APictureChangedWhilePackingKeepsTheNewPixels)
{
    const std::shared_ptr<PinPicture> picture = PinPicture::create(screenLike(qRgb(0, 0, 0)));
    picture->setIdleMs(0);
    ASSERT_TRUE(waitFor([&] { return picture->isPacking(); }));
    const QPixmap changed = screenLike(qRgb(255, 0, 0));
    picture->setIdleMs(PinPicture::kIdleMs);
    picture->set(changed);
    ASSERT_TRUE(waitFor([&] { return !picture->isPacking(); }));
    EXPECT_FALSE(picture->isPacked()) << "the earlier content's pack was taken";
    EXPECT_EQ(picture->pixmap().toImage(), changed.toImage());
    picture->setIdleMs(20);
    ASSERT_TRUE(waitFor([&] { return picture->isPacked(); }));
    EXPECT_EQ(picture->pixmap().toImage(), changed.toImage());
}

// The new content's wait ends while the earlier content's pack is still on its way (the pool
// busy): the new content packs once that pack is back.
TEST(PinPicture, ANewPictureWhoseWaitEndedWhileTheOldPackedPacksAfter)
{
    auto hold = std::make_unique<velmo::test::GlobalPoolHold>();
    const std::shared_ptr<PinPicture> picture = PinPicture::create(screenLike(qRgb(0, 0, 0)));
    picture->setIdleMs(0);
    ASSERT_TRUE(waitFor([&] { return picture->isPacking(); }));
    const QPixmap changed = screenLike(qRgb(0, 0, 255));
    picture->set(changed);
    // The new content's wait ends with the pool still held: nothing can start then.
    ASSERT_TRUE(waitFor([&] { return !picture->isWaitingIdle(); }));
    EXPECT_TRUE(picture->isPacking());
    hold.reset();
    ASSERT_TRUE(waitFor([&] { return picture->isPacked(); })) << "the new content never packed";
    EXPECT_EQ(picture->pixmap().toImage(), changed.toImage());
}

// A picture its pack would not make much smaller keeps its pixels, and is not packed again.
TEST(PinPicture, APictureThatDoesNotPackKeepsItsPixels)
{
    const QPixmap source = noise();
    const std::shared_ptr<PinPicture> picture = PinPicture::create(source);
    picture->setIdleMs(0);
    ASSERT_TRUE(waitFor([&] { return picture->isPacking(); }));
    ASSERT_TRUE(waitFor([&] { return !picture->isPacking(); }));
    EXPECT_FALSE(picture->isPacked());
    // A use starts the wait again; its end packs nothing.
    EXPECT_EQ(picture->pixmap().cacheKey(), source.cacheKey());
    settle();
    EXPECT_FALSE(picture->isPacking());
    EXPECT_FALSE(picture->isPacked());
}

// A picture that ends while its pack is on its way takes no late result.
TEST(PinPicture, APictureGoneWhilePackingTakesNothing)
{
    std::shared_ptr<PinPicture> picture = PinPicture::create(screenLike(qRgb(0, 0, 0)));
    picture->setIdleMs(0);
    ASSERT_TRUE(waitFor([&] { return picture->isPacking(); }));
    std::weak_ptr<PinPicture> gone = picture;
    picture.reset();
    EXPECT_TRUE(gone.expired());
    // The pack's answer arrives for nobody.
    settle();
}
