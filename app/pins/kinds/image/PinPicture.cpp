#include "pins/kinds/image/PinPicture.h"

#include "base/IdleMemoryRelease.h"
#include "base/ThreadWorker.h"

#include <QCoreApplication>
#include <QDebug>

using velmo::kits::PixelPack;

std::shared_ptr<PinPicture> PinPicture::create(const QPixmap& pixmap)
{
    std::shared_ptr<PinPicture> picture(new PinPicture);
    picture->set(pixmap);
    return picture;
}

PinPicture::PinPicture()
{
    mIdle.setSingleShot(true);
    mIdle.setInterval(kIdleMs);
    mIdle.callOnTimeout([this] { onIdle(); });
}

PinPicture::~PinPicture() = default;

void PinPicture::set(const QPixmap& pixmap)
{
    mPixmap = pixmap;
    mPack = PixelPack();
    ++mGeneration;
    mKeepPixels = false;
    mSize = pixmap.size();
    mRatio = pixmap.isNull() ? 1.0 : pixmap.devicePixelRatio();
    mAlpha = pixmap.hasAlphaChannel();
    if (pixmap.isNull()) {
        mIdle.stop();
    } else {
        mIdle.start();
    }
}

QPixmap PinPicture::pixmap()
{
    if (mPixmap.isNull() && !mPack.isNull()) {
        QImage image = mPack.unpack();
        if (image.isNull()) {
            qWarning() << "[PinPicture::pixmap] The packed picture did not unpack" << mSize;
            return QPixmap();
        }
        mPixmap = QPixmap::fromImage(std::move(image));
    }
    if (!mPixmap.isNull()) {
        mIdle.start();
    }
    return mPixmap;
}

void PinPicture::onIdle()
{
    if (mPixmap.isNull() || mKeepPixels) {
        return;
    }
    if (!mPack.isNull()) {
        dropPixels();
        return;
    }
    if (mPacking || ThreadWorker::isShutDown()) {
        return;
    }
    const QImage image = mPixmap.toImage();
    if (!PixelPack::packs(image.format())) {
        mKeepPixels = true;
        return;
    }
    mPacking = true;
    const quint64 generation = mGeneration;
    const std::weak_ptr<PinPicture> self = weak_from_this();
    ThreadWorker::instance()->run([image, generation, self] {
        const PixelPack pack = PixelPack::pack(image);
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, pack] {
                if (const std::shared_ptr<PinPicture> picture = self.lock()) {
                    picture->takePack(generation, pack);
                }
            },
            Qt::QueuedConnection);
    });
}

void PinPicture::takePack(quint64 generation, const PixelPack& pack)
{
    mPacking = false;
    if (generation != mGeneration) {
        // The picture changed meanwhile. Its own wait packs it, or, where that wait ended while
        // this pack was on its way, it packs now.
        if (!mIdle.isActive()) {
            onIdle();
        }
        return;
    }
    if (!pack.worthKeeping()) {
        mKeepPixels = true;
        return;
    }
    mPack = pack;
    // Used again while it packed: the pixels go when that use is over.
    if (!mIdle.isActive()) {
        dropPixels();
    }
}

void PinPicture::dropPixels()
{
    mPixmap = QPixmap();
    IdleMemoryRelease::trimSoon();
}
