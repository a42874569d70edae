#include "movie/playback/JuxPlaybackScreenTrack.h"

#include "movie/playback/FrameIndexReader.h"
#include "movie/playback/JuxPlaybackScreenTrackPrivate.h"
#include "platform/media/avcodec/JuxAVCodecDecoder.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFile>
#include <QPainter>

JuxPlaybackScreenTrack::JuxPlaybackScreenTrack(double devicePixelRatio, const QString& folder,
                                               bool preferHardwareDecoding)
    : JuxPlaybackTrack(QStringLiteral("ScreenTrack"), folder), d(new JuxPlaybackScreenTrackPrivate)
{
    d->devicePixelRatio = devicePixelRatio;
    d->preferHardwareDecoding = preferHardwareDecoding;
    d->folder = folder;
    d->indexesLoaded = d->loadFrameIndexes();
    if (!d->indexesLoaded) {
        qWarning() << "[JuxPlaybackScreenTrack::JuxPlaybackScreenTrack] Failed to load frame indexes, will "
                      "try to create default mapping";
    }

    const QString mkv = folder + QStringLiteral("/screen_record.mkv");
    const QString recovered = folder + QStringLiteral("/screen_record_recovered.mp4");
    const QString original = folder + QStringLiteral("/screen_record.mp4");
    for (const QString& candidate : {mkv, recovered, original}) {
        if (QFile::exists(candidate)) {
            d->videoPath = candidate;
            break;
        }
    }
    if (d->videoPath.isEmpty()) {
        setErrorText(QStringLiteral("Video file not found. Searched for: %1 and %2")
                         .arg(describePathForLog(mkv), describePathForLog(original)));
        qCritical().noquote() << "[JuxPlaybackScreenTrack::JuxPlaybackScreenTrack]" << errorText();
        return;
    }
    bool created = d->createDecoder();
    if (!created && d->videoPath == recovered && QFile::exists(original)) {
        d->deleteDecoder();
        qWarning() << "[JuxPlaybackScreenTrack::JuxPlaybackScreenTrack] Recovered video is invalid; using original video";
        d->videoPath = original;
        created = d->createDecoder();
    }
    if (!created) {
        d->deleteDecoder();
        setErrorText(QStringLiteral("Failed to create video decoder"));
        qCritical().noquote() << "[JuxPlaybackScreenTrack::JuxPlaybackScreenTrack]" << errorText();
        return;
    }
    d->videoFrameCount = d->decoder->getFrameCount();
    if (d->videoFrameCount < 1) {
        setErrorText(QStringLiteral("Invalid frame count from decoder: %1").arg(d->videoFrameCount));
        qCritical().noquote() << "[JuxPlaybackScreenTrack::JuxPlaybackScreenTrack]" << errorText();
        d->deleteDecoder();
        return;
    }
    if (d->frameMapping.isEmpty()) {
        qWarning()
            << "[JuxPlaybackScreenTrack::JuxPlaybackScreenTrack] Creating default 1:1 frame mapping for"
            << d->videoFrameCount << "frames";
        d->frameMapping.reserve(d->videoFrameCount);
        for (int i = 0; i < d->videoFrameCount; ++i) {
            d->frameMapping.append(i);
        }
    }
}

JuxPlaybackScreenTrack::~JuxPlaybackScreenTrack()
{
    releaseResources();
}

int JuxPlaybackScreenTrack::logicFrameCount() const
{
    return d->frameMapping.size();
}

QVector<int> JuxPlaybackScreenTrack::frameIndexes() const
{
    return d->frameMapping;
}

void JuxPlaybackScreenTrack::extendFrameMapping(int count)
{
    const int size = d->frameMapping.size();
    const qint64 last = d->videoFrameCount - 1;
    if (count <= 0 || count <= size || d->videoFrameCount <= 0) {
        return;
    }
    // The count comes from the folder's metadata; an index file never holds more than this.
    if (count > FrameIndexReader::MaxCount) {
        qWarning() << "[JuxPlaybackScreenTrack::extendFrameMapping] Frame count" << count << "limited to"
                   << FrameIndexReader::MaxCount;
        count = qMax(size, FrameIndexReader::MaxCount);
        if (count == size) {
            return;
        }
    }
    d->frameMapping.reserve(count);
    if (d->indexesLoaded) {
        const qint64 start = size == 0 ? -1 : qMax<qint64>(-1, qMin<qint64>(last, d->frameMapping.constLast()));
        const qint64 span = last - start;
        const qint64 added = count - size;
        for (qint64 k = 1; k <= added; ++k) {
            d->frameMapping.append(int(start + k * span / added));
        }
        return;
    }
    d->frameMapping.clear();
    for (qint64 i = 0; i < count; ++i) {
        d->frameMapping.append(count < 2 ? 0 : int(i * last / (count - 1)));
    }
}

bool JuxPlaybackScreenTrack::recreateDecoder()
{
    d->deleteDecoder();
    if (!d->createDecoder()) {
        d->deleteDecoder();
        return false;
    }
    d->hasFrame = false;
    d->currentFrame = -1;
    d->decodedFrame = -1;
    return true;
}

bool JuxPlaybackScreenTrack::reinitDecoder()
{
    if (recreateDecoder()) {
        return true;
    }
    setErrorText(QStringLiteral("Failed to reinitialize video decoder"));
    qCritical().noquote() << "[JuxPlaybackScreenTrack::reinitDecoder]" << errorText();
    return false;
}

void JuxPlaybackScreenTrack::seekToFrame(int frame)
{
    if (!d->decoder || !d->decoder->isValid()) {
        d->hasFrame = false;
        return;
    }
    const int size = d->frameMapping.size();
    int logical = frame;
    int video = frame;
    if (size < 1) {
        qWarning() << "[JuxPlaybackScreenTrack::seekToFrame] Frame indexes not loaded, using direct mapping";
    } else if (frame < 0) {
        logical = 0;
        video = d->frameMapping.constFirst();
    } else if (frame >= size) {
        logical = size - 1;
        video = d->frameMapping.constLast();
    } else {
        video = d->frameMapping.at(frame);
    }
    d->currentFrame = logical;
    video = qBound(0, video, d->videoFrameCount - 1);
    if (d->hasFrame && video == d->decodedFrame) {
        return;
    }
    bool stored = d->decodeAndStore(video);
    if (!stored) {
        qWarning() << "[JuxPlaybackScreenTrack::seekToFrame] Failed to decode frame" << video
                   << "for logic frame" << logical << ", attempting decoder reinit";
        if (reinitDecoder()) {
            d->currentFrame = logical;
            stored = d->decodeAndStore(video);
        }
    }
    if (!stored) {
        qCritical() << "[JuxPlaybackScreenTrack::seekToFrame] Complete failure to decode frame" << video
                    << "- decoder status:" << (d->decoder ? "valid" : "invalid")
                    << "- keeping previous frame";
    }
}

void JuxPlaybackScreenTrack::paint(QPainter* painter)
{
    if (!painter) {
        return;
    }
    if (d->imageMode && d->hasFrame && d->image.isNull() && d->decodedPicture && d->decoder) {
        d->image = d->decoder->imageOf(d->decodedPicture);
        d->image.setDevicePixelRatio(d->devicePixelRatio);
    }
    if (d->imageMode && d->hasFrame && !d->image.isNull()) {
        painter->drawImage(QPointF(0, 0), d->image);
        return;
    }
    if (d->picture.devicePixelRatio() != 1.0) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    if (!d->picture.isNull()) {
        painter->drawPixmap(QPointF(0, 0), d->picture);
    } else if (painter->device()) {
        painter->fillRect(QRect(0, 0, painter->device()->width(), painter->device()->height()), Qt::black);
    }
}

int JuxPlaybackScreenTrack::nextFrame()
{
    return d->currentFrame < d->videoFrameCount - 1 ? d->currentFrame + 1 : -1;
}

void JuxPlaybackScreenTrack::setImageMode(bool on)
{
    d->imageMode = on;
    if (!on && (!d->image.isNull() || d->decodedPicture)) {
        d->image = QImage();
        d->dropPicture();
        // The picture may be older than the dropped image: the next seek decodes again.
        d->hasFrame = false;
    }
}

void JuxPlaybackScreenTrack::setPictureMode(bool on)
{
    d->pictureMode = on;
    if (!on && d->decodedPicture) {
        d->dropPicture();
        if (d->image.isNull()) {
            d->hasFrame = false;
        }
    }
}

const AVFrame* JuxPlaybackScreenTrack::currentPicture() const
{
    return d->imageMode && d->hasFrame ? d->decodedPicture : nullptr;
}

double JuxPlaybackScreenTrack::devicePixelRatio() const
{
    return d->devicePixelRatio;
}

void JuxPlaybackScreenTrack::releaseResources()
{
    d->picture = QPixmap();
    d->image = QImage();
    d->dropPicture();
    d->hasFrame = false;
    d->frameMapping = QVector<int>();
    d->deleteDecoder();
    d->currentFrame = -1;
    d->decodedFrame = -1;
    d->videoFrameCount = 0;
}
