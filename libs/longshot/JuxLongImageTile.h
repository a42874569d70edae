#pragma once

#include "longshot/JuxLongShotGlobal.h"

#include <QImage>

// One strip of a long image: an ordinary image of at most `mMaxHeight` rows placed at a start
// index (a row number of the long image). Empty while it holds no image.
class JUXLONGSHOT_EXPORT JuxLongImageTile
{
public:
    JuxLongImageTile(qint64 maxHeight, qint64 startIndex);

    // Writes `putSize` rows of `newImage` from its row `firstRow` so that they cover
    // [startIndex, startIndex + putSize); grows the strip as needed up to its maximum height.
    bool putImage(qint64 startIndex, const QImage& newImage, qint64 firstRow, qint64 putSize);

    const QImage& image() const { return mImage; }
    qint64 startIndex() const { return mStartIndex; }
    void setStartIndex(qint64 index) { mStartIndex = index; }
    qint64 endIndex() const { return mImage.isNull() ? mStartIndex : mStartIndex + mImage.height(); }
    qint64 spareRoom() const { return qMax<qint64>(0, mMaxHeight - (mImage.isNull() ? 0 : mImage.height())); }
    qint64 maxHeight() const { return mMaxHeight; }

private:
    QImage mImage;
    qint64 mStartIndex = 0;
    qint64 mMaxHeight = 0;
};
