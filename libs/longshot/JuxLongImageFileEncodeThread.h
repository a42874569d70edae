#pragma once

#include "longshot/JuxLongShotGlobal.h"
#include "platform/files/SafeFile.h"

#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

struct TileSnapshot
{
    qint64 startIndex = 0;
    QImage image; // shares the tile's pixels until either side writes
};

struct EncodeSnapshot
{
    std::vector<TileSnapshot> tiles;
    int channels = 0;
    qint64 fixedSize = 0;
    qint64 logicalLength = 0;
    bool vertical = true;
};

// Writes a long image into a PNG (the kits' FastPng writer) or JPEG (libjpeg) file row by row from
// its tiles, so the whole picture never exists as one image. The file is replaced only by a complete image.
class JUXLONGSHOT_EXPORT JuxLongImageFileEncodeThread : public QThread
{
    Q_OBJECT
public:
    JuxLongImageFileEncodeThread(EncodeSnapshot snapshot, const QString& filePath, QObject* parent = nullptr);

    void setProgressCallback(std::function<void(int)> callback) { mProgressCallback = std::move(callback); }
    void requestCancel() { mCancel.store(true); }
    bool succeeded() const { return mSuccess.load(); }
    // Why the file could not be written, for the user; empty when it was not the file. Read after
    // the thread finished.
    QString failure() const { return mFailure; }

    // The whole encode on the calling thread; what run() does.
    bool encode();

protected:
    void run() override;

private:
    friend struct LongImageEncodeRows;
    bool encodeJpeg();
    bool encodePng();
    bool prepareTileImages(QImage::Format format);
    bool prepareOneTile(TileSnapshot& tile, QImage::Format format);
    bool assembleRow(int row, uchar* buffer, int bytesPerPixel, const char* tag) const;
    bool snapshotValid() const;
    qint64 outputWidth() const;
    qint64 outputHeight() const;
    void reportProgress(qint64 rowsDone, qint64 height);

    EncodeSnapshot mSnapshot;
    QString mFilePath;
    std::function<void(int)> mProgressCallback;
    std::atomic<bool> mCancel{false};
    std::atomic<bool> mSuccess{false};
    std::unique_ptr<velmo::platform::SafeFile> mFile;
    QString mFailure;
    int mLastProgress = -1;
};
