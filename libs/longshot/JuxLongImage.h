#pragma once

#include "longshot/JuxLongShotGlobal.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>

class JuxLongImageTile;
class JuxLongImageFileEncodeThread;

struct JuxLongImageConfig
{
    int channels = 4;       // bytes per pixel of every stored frame
    qint64 fixedSize = 0;   // the size across the stitching direction
    bool vertical = true;
    // Upper bound of one tile's pixel memory; the tile height follows from the first frame.
    qint64 tileBytes = 134217728;
};

// The result of a long screenshot: a list of image strips (tiles) far longer together than one
// image could be. Horizontal long images keep their frames rotated 90° clockwise, so indices are
// always rows of the stored orientation.
class JUXLONGSHOT_EXPORT JuxLongImage : public QObject
{
    Q_OBJECT
public:
    explicit JuxLongImage(const JuxLongImageConfig& config);
    ~JuxLongImage() override;

    // Writes the frame so that its first row lands at `startIndex` (negative: new rows before the
    // start). False when nothing, or not all of it, could be written.
    bool contactImage(const QImage& image, qint64 startIndex);
    void removeHead(qint64 count);
    void removeTail(qint64 newEnd);
    QImage toImage(qint64 startIndex, qint64 endIndex) const;
    int logicalLength() const;
    qint64 endIndex() const;

    int channels() const { return mChannels; }
    qint64 fixedSize() const { return mFixedSize; }
    bool isVertical() const { return mVertical; }
    qint64 tileMaxHeight() const { return mTileMaxHeight; }
    const QList<JuxLongImageTile*>& tiles() const { return mTiles; }

    // Streams the image into a PNG or JPEG file on a thread of its own; the outcome arrives
    // through sigEncodeFinished. False when no encode was started.
    bool startEncodeToFile(const QString& filePath);
    void cancelEncode();
    bool isEncoding() const;

signals:
    void sigEncodeProgress(int progress);
    // `failure`: why the file could not be written, empty for any other failure.
    void sigEncodeFinished(bool success, const QString& failure);

private:
    bool insertHead(const QImage& image, qint64 startIndex);
    bool overwrite(const QImage& image, qint64 startIndex);
    bool append(const QImage& image, qint64 startIndex);
    void replaceTiles(const QList<JuxLongImageTile*>& kept);
    void reindexTiles();
    void onEncodeThreadFinished(JuxLongImageFileEncodeThread* thread);

    QList<JuxLongImageTile*> mTiles;
    int mChannels = 1;
    qint64 mFixedSize = 0;
    bool mVertical = true;
    qint64 mTileBytes = 134217728;
    qint64 mTileMaxHeight = 0;
    mutable QMutex mEncoderMutex;
    JuxLongImageFileEncodeThread* mEncoder = nullptr;
};
