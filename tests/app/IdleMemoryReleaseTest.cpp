// What the program keeps for the next picture, each store filled by the work that fills it, and
// all of them empty once the idle release has run.
#include "base/IdleMemoryRelease.h"

#include "platform/kits/FastPng.h"
#include "utils/CompactImageMime.h"
#include "utils/LargePixelBuffer.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A picture with something to compress in every band of rows.
QImage screenLike(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 7 + y) & 0xff, (y * 3) & 0xff, ((x / 16) * 40) & 0xff);
    }
    return image;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

TEST(IdleMemoryRelease, EveryStoreKeptForTheNextPictureIsEmptyAfterTheRelease)
{
    struct Store
    {
        const char* name;
        std::function<void()> fill;
        std::function<size_t()> held;
    };
    const QImage picture = screenLike(1920, 1080);
    const QString key = QStringLiteral("idle-release-test");
    const std::vector<Store> stores = {
        {"PNG coders of the last encodes",
         [&] {
             std::vector<uint8_t> png;
             ASSERT_TRUE(velmo::kits::FastPng::encode(picture.constBits(), uint32_t(picture.width()),
                                                      uint32_t(picture.height()), 3, size_t(picture.bytesPerLine()),
                                                      png, velmo::kits::FastPng::SourceBgr32));
         },
         [] { return velmo::kits::FastPng::keptCoderBytes(); }},
        {"the last large pixel buffer",
         [] { LargePixelBuffer::release(LargePixelBuffer::allocate(LargePixelBuffer::kLargeBytes * 2)); },
         [] { return LargePixelBuffer::keptBytes(); }},
        {"the pixmap cache",
         [&] { QPixmapCache::insert(key, QPixmap::fromImage(picture)); },
         [&] {
             QPixmap found;
             return QPixmapCache::find(key, &found) ? size_t(found.width()) * size_t(found.height()) * 4 : 0;
         }},
        {"the copied picture's pixels",
         [&] {
             auto* mime = new CompactImageMime(picture);
             QGuiApplication::clipboard()->setMimeData(mime);
         },
         [] {
             auto* mime = qobject_cast<const CompactImageMime*>(QGuiApplication::clipboard()->mimeData());
             return mime && !mime->isCompact() ? size_t(1) : size_t(0);
         }},
    };
    for (const Store& store : stores) {
        SCOPED_TRACE(store.name);
        store.fill();
        EXPECT_GT(store.held(), 0u) << "the work kept nothing: the case shows nothing";
    }
    IdleMemoryRelease::releaseNow();
    // The clipboard's picture is packed one turn of the loop later, with a coder of its own.
    EXPECT_TRUE(waitUntil([&] { return stores.back().held() == 0; }));
    for (const Store& store : stores) {
        SCOPED_TRACE(store.name);
        EXPECT_EQ(store.held(), 0u);
    }
    QGuiApplication::clipboard()->clear();
}
