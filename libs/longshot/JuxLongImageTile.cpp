#include "longshot/JuxLongImageTile.h"

#include "longshot/LongImageRows.h"

#include <QDebug>

#include <climits>

JuxLongImageTile::JuxLongImageTile(qint64 maxHeight, qint64 startIndex)
    : mStartIndex(startIndex)
    , mMaxHeight(maxHeight < 1 ? 0 : maxHeight)
{
}

bool JuxLongImageTile::putImage(qint64 startIndex, const QImage& newImage, qint64 firstRow, qint64 putSize)
{
    if (newImage.isNull() || putSize <= 0 || mMaxHeight <= 0) {
        qCritical() << "[JuxLongImageTile::putImage] Invalid input: newImage is null or putSize <= 0 or mMaxHeight <= 0.";
        return false;
    }
    if (firstRow < 0 || firstRow + putSize > newImage.height()) {
        qCritical() << "[JuxLongImageTile::putImage] Invalid input: startIndexInNewImage is out of bounds.";
        return false;
    }
    if (putSize > mMaxHeight) {
        qCritical() << "[JuxLongImageTile::putImage] Invalid input: putSize exceeds mMaxHeight.";
        return false;
    }
    if (mImage.isNull()) {
        QImage fresh = LongImageRows::makeCompatibleImage(newImage, putSize);
        if (fresh.isNull()) {
            qCritical() << "[JuxLongImageTile::putImage] Failed to create compatible image.";
            return false;
        }
        LongImageRows::copyRows(newImage, int(firstRow), fresh, 0, int(putSize));
        mImage = fresh;
        mStartIndex = startIndex;
        return true;
    }
    if (mImage.width() != newImage.width() || mImage.format() != newImage.format()
        || mImage.bytesPerLine() != newImage.bytesPerLine()) {
        qCritical() << "[JuxLongImageTile::putImage] Incompatible images.";
        return false;
    }
    const qint64 f = mStartIndex;
    const qint64 fEnd = f + mImage.height();
    if (startIndex + putSize < f) {
        qCritical() << "[JuxLongImageTile::putImage] Inserted image is completely before the tile.";
        return false;
    }
    if (startIndex > fEnd) {
        qCritical() << "[JuxLongImageTile::putImage] Inserted image is completely after the tile.";
        return false;
    }
    const qint64 unionStart = qMin(f, startIndex);
    const qint64 unionEnd = qMax(fEnd, startIndex + putSize);
    if (unionEnd - unionStart > mMaxHeight || unionEnd - unionStart > INT_MAX) {
        qCritical() << "[JuxLongImageTile::putImage] Required height exceeds maximum allowed height.";
        return false;
    }
    if (unionStart != f || unionEnd != fEnd) {
        QImage grown = LongImageRows::makeCompatibleImage(newImage, unionEnd - unionStart);
        if (grown.isNull()) {
            qCritical() << "[JuxLongImageTile::putImage] Failed to create compatible image.";
            return false;
        }
        LongImageRows::copyRows(mImage, 0, grown, int(f - unionStart), mImage.height());
        mImage = grown;
        mStartIndex = unionStart;
    }
    LongImageRows::copyRows(newImage, int(firstRow), mImage, int(startIndex - mStartIndex), int(putSize));
    return true;
}
