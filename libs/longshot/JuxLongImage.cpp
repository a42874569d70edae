#include "longshot/JuxLongImage.h"

#include "longshot/JuxLongImageTile.h"
#include "longshot/LongImageRows.h"

#include <QDebug>

#include <climits>

JuxLongImage::JuxLongImage(const JuxLongImageConfig& config)
    : mChannels(qMax(1, config.channels))
    , mFixedSize(config.fixedSize)
    , mVertical(config.vertical)
    , mTileBytes(config.tileBytes)
{
}

qint64 JuxLongImage::endIndex() const
{
    qint64 end = 0;
    for (const JuxLongImageTile* tile : mTiles) {
        end = qMax(end, tile->endIndex());
    }
    return end;
}

int JuxLongImage::logicalLength() const
{
    const qint64 end = endIndex();
    if (mFixedSize <= 0 || end <= 0 || end > INT_MAX) {
        return 0;
    }
    return int(end);
}

bool JuxLongImage::contactImage(const QImage& image, qint64 startIndex)
{
    if (image.isNull()) {
        return false;
    }
    if (image.depth() / 8 != mChannels) {
        qCritical().noquote() << "[JuxLongImage::contactImage] Image channel mismatch, image bytesPerLine:"
                              << image.bytesPerLine() << "width:" << image.width() << "channel:" << mChannels;
        return false;
    }
    const QImage stored = mVertical ? image : LongImageRows::rotate90(image, true);
    if (stored.width() != mFixedSize) {
        return false;
    }
    if (mTileMaxHeight <= 0) {
        const qint64 height = stored.bytesPerLine() > 0 ? mTileBytes / stored.bytesPerLine() : 0;
        if (height <= 0) {
            qCritical().noquote() << "[JuxLongImage::contactImage] Invalid TILE_MAX_HEIGHT:" << height;
            return false;
        }
        mTileMaxHeight = height;
    }
    const qint64 end = endIndex();
    if (end == 0 && !mTiles.isEmpty()) {
        qDeleteAll(mTiles);
        mTiles.clear();
    }
    if (mTiles.isEmpty()) {
        if (startIndex >= 1) {
            qCritical().noquote() << "[JuxLongImage::contactImage] Gap is not allowed when appending first image, startIndex:"
                                  << startIndex;
            return false;
        }
        return append(stored, 0);
    }
    if (startIndex > end) {
        qCritical().noquote() << "[JuxLongImage::contactImage] Gap is not allowed, startIndex:" << startIndex
                              << "currentEndIndex:" << end;
        return false;
    }
    if (startIndex < 0) {
        return insertHead(stored, startIndex);
    }
    if (startIndex < end) {
        return overwrite(stored, startIndex);
    }
    return append(stored, startIndex);
}

bool JuxLongImage::insertHead(const QImage& image, qint64 startIndex)
{
    const qint64 insertSize = -startIndex;
    if (image.height() < insertSize) {
        qCritical().noquote()
            << "[JuxLongImage::insertHead] Head insertion must reach current start, startIndex:" << startIndex
            << "imageHeight:" << image.height();
        return false;
    }
    const qint64 tileHeight = mTileMaxHeight;
    JuxLongImageTile* first = mTiles.first();
    const qint64 spare = first->spareRoom();
    const qint64 rest = qMax<qint64>(0, insertSize - spare);
    const qint64 count = (rest + tileHeight - 1) / tileHeight;
    const qint64 firstSize = count == 0 ? 0 : rest - (count - 1) * tileHeight;

    QList<JuxLongImageTile*> created;
    qint64 added = 0;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 tileStart = i == 0 ? 0 : firstSize + (i - 1) * tileHeight;
        const qint64 size = qMin(i == 0 ? firstSize : tileHeight, insertSize - added);
        auto* tile = new JuxLongImageTile(tileHeight, tileStart);
        created.append(tile);
        if (!tile->putImage(tileStart, image, added, size)) {
            qCritical().noquote()
                << "[JuxLongImage::insertHead] Failed to put image when processing head, startIndex:"
                << tileStart << "putSize:" << size;
            qDeleteAll(created);
            return false;
        }
        added += size;
    }
    const qint64 intoFirst = qMin(insertSize - added, spare);
    if (intoFirst > 0) {
        if (!first->putImage(first->startIndex() - intoFirst, image, added, intoFirst)) {
            qCritical().noquote() << "[JuxLongImage::insertHead] Failed to put image into first tile when "
                                     "processing head, putSize:"
                                  << intoFirst;
            qDeleteAll(created);
            return false;
        }
        added += intoFirst;
    }
    mTiles = created + mTiles;
    reindexTiles();
    if (added != insertSize) {
        qCritical().noquote() << "[JuxLongImage::insertHead] Head insertion size mismatch, addedHeight:"
                              << added << "headInsertSize:" << insertSize;
        return false;
    }
    if (image.height() == insertSize) {
        return true;
    }
    const QImage rest2 = image.copy(0, int(insertSize), image.width(), image.height() - int(insertSize));
    return !rest2.isNull() && overwrite(rest2, insertSize);
}

bool JuxLongImage::overwrite(const QImage& image, qint64 startIndex)
{
    const qint64 end = endIndex();
    int index = -1;
    for (int i = 0; i < mTiles.size(); ++i) {
        if (mTiles[i]->startIndex() <= startIndex && startIndex < mTiles[i]->endIndex()) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        qCritical().noquote() << "[JuxLongImage::overwrite] Missing tile coverage at startIndex:"
                              << startIndex << "currentEndIndex:" << end;
        return false;
    }
    qint64 at = startIndex;
    qint64 written = 0;
    const qint64 rows = image.height();
    for (int i = index; i < mTiles.size() && written < rows; ++i) {
        JuxLongImageTile* tile = mTiles[i];
        const qint64 size = qMin(tile->endIndex() - at, rows - written);
        if (size <= 0) {
            continue;
        }
        if (!tile->putImage(at, image, written, size)) {
            qCritical().noquote()
                << "[JuxLongImage::overwrite] Failed to put image when processing middle, startIndex:" << at
                << "putSize:" << size;
            return false;
        }
        at += size;
        written += size;
    }
    if (written == rows) {
        return true;
    }
    const QImage tail = image.copy(0, int(written), image.width(), int(rows - written));
    return !tail.isNull() && append(tail, at);
}

bool JuxLongImage::append(const QImage& image, qint64 startIndex)
{
    const qint64 end = endIndex();
    if (startIndex != end) {
        qCritical().noquote() << "[JuxLongImage::append] Append must start at current end, startIndex:"
                              << startIndex << "currentEndIndex:" << end;
        return false;
    }
    const qint64 tileHeight = mTileMaxHeight;
    const qint64 rows = image.height();
    QList<JuxLongImageTile*> created;
    for (qint64 done = 0; done < rows; done += tileHeight) {
        const qint64 size = qMin(tileHeight, rows - done);
        auto* tile = new JuxLongImageTile(tileHeight, startIndex + done);
        created.append(tile);
        if (!tile->putImage(startIndex + done, image, done, size)) {
            qCritical().noquote() << "[JuxLongImage::append] Failed to put image when appending, startIndex:"
                                  << startIndex + done << "putSize:" << size;
            qDeleteAll(created);
            return false;
        }
    }
    mTiles += created;
    return true;
}

void JuxLongImage::reindexTiles()
{
    qint64 next = 0;
    for (JuxLongImageTile* tile : mTiles) {
        tile->setStartIndex(next);
        next = tile->endIndex();
    }
}

void JuxLongImage::replaceTiles(const QList<JuxLongImageTile*>& kept)
{
    for (JuxLongImageTile* tile : mTiles) {
        if (!kept.contains(tile)) {
            delete tile;
        }
    }
    mTiles = kept;
    reindexTiles();
}

void JuxLongImage::removeHead(qint64 count)
{
    if (count <= 0) {
        return;
    }
    const qint64 end = endIndex();
    if (end == 0 || count >= end) {
        qDeleteAll(mTiles);
        mTiles.clear();
        return;
    }
    QList<JuxLongImageTile*> kept;
    JuxLongImageTile* rebuilt = nullptr;
    for (JuxLongImageTile* tile : mTiles) {
        if (tile->endIndex() <= count) {
            continue;
        }
        if (tile->startIndex() < count) {
            const int from = int(count - tile->startIndex());
            const QImage rows = tile->image().copy(0, from, tile->image().width(), tile->image().height() - from);
            rebuilt = rows.isNull() ? nullptr
                                    : LongImageRows::rebuildTile(rows, tile->maxHeight(), count,
                                                                 "[JuxLongImage::removeHead]");
            if (!rebuilt) {
                return;
            }
            kept.append(rebuilt);
            continue;
        }
        kept.append(tile);
    }
    replaceTiles(kept);
}

void JuxLongImage::removeTail(qint64 newEnd)
{
    const qint64 end = endIndex();
    if (end == 0 || newEnd <= 0) {
        qDeleteAll(mTiles);
        mTiles.clear();
        return;
    }
    if (newEnd >= end) {
        return;
    }
    QList<JuxLongImageTile*> kept;
    for (JuxLongImageTile* tile : mTiles) {
        if (tile->endIndex() <= newEnd) {
            kept.append(tile);
            continue;
        }
        if (tile->startIndex() < newEnd) {
            const QImage rows = tile->image().copy(0, 0, tile->image().width(), int(newEnd - tile->startIndex()));
            JuxLongImageTile* rebuilt = rows.isNull() ? nullptr
                                                      : LongImageRows::rebuildTile(rows, tile->maxHeight(),
                                                                                   tile->startIndex(),
                                                                                   "[JuxLongImage::removeTail]");
            if (!rebuilt) {
                return;
            }
            kept.append(rebuilt);
        }
        break;
    }
    replaceTiles(kept);
}

QImage JuxLongImage::toImage(qint64 startIndex, qint64 endIndex) const
{
    if (startIndex < 0 || startIndex >= endIndex || endIndex > this->endIndex()) {
        return QImage();
    }
    const JuxLongImageTile* templ = nullptr;
    for (const JuxLongImageTile* tile : mTiles) {
        if (tile->endIndex() > startIndex && tile->startIndex() < endIndex) {
            templ = tile;
            break;
        }
    }
    if (!templ || templ->image().isNull()) {
        return QImage();
    }
    QImage result = LongImageRows::makeCompatibleImage(templ->image(), endIndex - startIndex);
    if (result.isNull()) {
        qCritical().noquote() << "[JuxLongImage::toImage] Failed to create result image, startIndex:" << startIndex
                              << "endIndex:" << endIndex;
        return QImage();
    }
    qint64 copied = 0;
    for (const JuxLongImageTile* tile : mTiles) {
        if (tile->endIndex() <= startIndex || tile->startIndex() >= endIndex) {
            continue;
        }
        const QImage& img = tile->image();
        if (img.isNull() || img.width() != result.width() || img.format() != result.format()
            || img.bytesPerLine() != result.bytesPerLine()) {
            qCritical().noquote() << "[JuxLongImage::toImage] Incompatible tile image at startIndex:"
                                  << tile->startIndex();
            return QImage();
        }
        const qint64 from = qMax(startIndex, tile->startIndex());
        const qint64 to = qMin(endIndex, tile->endIndex());
        LongImageRows::copyRows(img, int(from - tile->startIndex()), result, int(from - startIndex), int(to - from));
        copied += to - from;
    }
    if (copied != endIndex - startIndex) {
        qCritical().noquote() << "[JuxLongImage::toImage] Failed to copy full image range, copiedHeight:" << copied
                              << "expectedHeight:" << endIndex - startIndex;
        return QImage();
    }
    return mVertical ? result : LongImageRows::rotate90(result, false);
}
