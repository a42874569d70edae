// The long image's side of file encoding: the snapshot handed to the encoder thread and the
// thread's lifetime.
#include "longshot/JuxLongImage.h"

#include "longshot/JuxLongImageFileEncodeThread.h"
#include "longshot/JuxLongImageTile.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPointer>

#include <climits>

JuxLongImage::~JuxLongImage()
{
    JuxLongImageFileEncodeThread* encoder = nullptr;
    {
        QMutexLocker lock(&mEncoderMutex);
        encoder = mEncoder;
        mEncoder = nullptr;
    }
    if (encoder) {
        encoder->disconnect(this);
        encoder->requestCancel();
        encoder->wait();
        delete encoder;
    }
    qDeleteAll(mTiles);
}

bool JuxLongImage::startEncodeToFile(const QString& filePath)
{
    if (filePath.isEmpty()) {
        qWarning() << "[JuxLongImage::startEncodeToFile] File path is empty.";
        return false;
    }
    const QString suffix = QFileInfo(filePath).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("jpg") && suffix != QLatin1String("jpeg")) {
        qWarning().noquote() << "[JuxLongImage::startEncodeToFile] Unsupported file suffix:" << suffix;
        return false;
    }
    if (mFixedSize < 1 || mFixedSize > INT_MAX) {
        qWarning().noquote() << "[JuxLongImage::startEncodeToFile] Invalid fixed size:" << mFixedSize;
        return false;
    }
    EncodeSnapshot snapshot;
    for (const JuxLongImageTile* tile : mTiles) {
        if (tile->image().isNull()) {
            qWarning() << "[JuxLongImage::startEncodeToFile] Encountered null tile image.";
            return false;
        }
        snapshot.tiles.push_back({tile->startIndex(), tile->image()});
    }
    snapshot.channels = mChannels;
    snapshot.fixedSize = mFixedSize;
    snapshot.logicalLength = endIndex();
    snapshot.vertical = mVertical;
    if (snapshot.logicalLength <= 0 || snapshot.tiles.empty()) {
        qWarning() << "[JuxLongImage::startEncodeToFile] No valid image data to encode.";
        return false;
    }
    QMutexLocker lock(&mEncoderMutex);
    if (mEncoder) {
        qWarning() << "[JuxLongImage::startEncodeToFile] Encode task is already running.";
        return false;
    }
    auto* thread = new JuxLongImageFileEncodeThread(std::move(snapshot), filePath);
    QPointer<JuxLongImage> self(this);
    thread->setProgressCallback([self](int progress) {
        if (self) {
            emit self->sigEncodeProgress(progress);
        }
    });
    connect(thread, &QThread::finished, this, [this, thread]() { onEncodeThreadFinished(thread); });
    mEncoder = thread;
    thread->start(QThread::InheritPriority);
    return true;
}

void JuxLongImage::onEncodeThreadFinished(JuxLongImageFileEncodeThread* thread)
{
    const bool success = thread->succeeded();
    const QString failure = thread->failure();
    {
        QMutexLocker lock(&mEncoderMutex);
        if (mEncoder == thread) {
            mEncoder = nullptr;
        }
    }
    thread->deleteLater();
    emit sigEncodeFinished(success, failure);
}

void JuxLongImage::cancelEncode()
{
    QMutexLocker lock(&mEncoderMutex);
    if (mEncoder) {
        mEncoder->requestCancel();
    }
}

bool JuxLongImage::isEncoding() const
{
    QMutexLocker lock(&mEncoderMutex);
    return mEncoder != nullptr;
}
