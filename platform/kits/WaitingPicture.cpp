#include "platform/kits/WaitingPicture.h"

#include <QMutexLocker>

namespace velmo::kits {

void WaitingPicture::pack()
{
    QImage image;
    {
        QMutexLocker lock(&mMutex);
        if (mTaken || mReader || mImage.isNull() || !PixelPack::packs(mImage.format())) {
            return;
        }
        image = mImage;
    }
    // Outside the lock: taking the picture meanwhile does not wait for the coder.
    PixelPack pack = PixelPack::pack(image);
    if (!pack.worthKeeping()) {
        return;
    }
    QMutexLocker lock(&mMutex);
    if (!mTaken && !mReader) {
        mPack = std::move(pack);
        mImage = QImage();
    }
}

void WaitingPicture::readFrom(Reader reader)
{
    if (!reader) {
        return;
    }
    QMutexLocker lock(&mMutex);
    if (mTaken) {
        return;
    }
    mReader = std::move(reader);
    mImage = QImage();
    mPack = PixelPack();
}

QImage WaitingPicture::take()
{
    Reader reader;
    PixelPack pack;
    {
        QMutexLocker lock(&mMutex);
        if (mTaken) {
            return {};
        }
        mTaken = true;
        if (!mImage.isNull()) {
            return std::exchange(mImage, QImage());
        }
        reader = std::exchange(mReader, Reader());
        pack = std::exchange(mPack, PixelPack());
    }
    return reader ? reader() : pack.unpack();
}

bool WaitingPicture::isPacked() const
{
    QMutexLocker lock(&mMutex);
    return !mPack.isNull();
}

bool WaitingPicture::isStored() const
{
    QMutexLocker lock(&mMutex);
    return bool(mReader);
}

} // namespace velmo::kits
