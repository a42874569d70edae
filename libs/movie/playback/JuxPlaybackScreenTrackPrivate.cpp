#include "movie/playback/JuxPlaybackScreenTrackPrivate.h"

#include "movie/playback/FrameIndexReader.h"
#include "platform/media/avcodec/ffv1Decoder.h"
#include "platform/media/avcodec/h264Decoder.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFile>

extern "C" {
#include <libavutil/frame.h>
}

JuxPlaybackScreenTrackPrivate::~JuxPlaybackScreenTrackPrivate()
{
    dropPicture();
    deleteDecoder();
}

bool JuxPlaybackScreenTrackPrivate::loadFrameIndexes()
{
    const QString path = folder + QStringLiteral("/frame_indexes.dat");
    QFile file(path);
    if (!file.exists()) {
        qWarning().noquote()
            << "[JuxPlaybackScreenTrackPrivate::loadFrameIndexes] Frame indexes file not found:"
            << describePathForLog(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote()
            << "[JuxPlaybackScreenTrackPrivate::loadFrameIndexes] Failed to open frame indexes file:"
            << describePathForLog(path);
        return false;
    }
    // The count is capped, so the whole file is at most about 4 MB of useful bytes.
    const QByteArray bytes = file.read(8 + 4 * qint64(FrameIndexReader::MaxCount));
    file.close();
    const FrameIndexReader::Result read = FrameIndexReader::read(bytes);
    if (!read.ok) {
        qCritical().noquote() << "[JuxPlaybackScreenTrackPrivate::loadFrameIndexes]" << read.error;
        return false;
    }
    if (read.entries.size() < read.declaredCount) {
        qWarning() << "[JuxPlaybackScreenTrackPrivate::loadFrameIndexes] Index file is short; entries read:"
                   << read.entries.size() << "of" << read.declaredCount;
    }
    frameMapping = read.entries;
    return true;
}

void JuxPlaybackScreenTrackPrivate::deleteDecoder()
{
    if (decoder) {
        decoder->close();
        delete decoder;
        decoder = nullptr;
    }
}

bool JuxPlaybackScreenTrackPrivate::createDecoder()
{
    if (videoPath.endsWith(QLatin1String(".mkv")) && ffv1Decoder::isSupported()) {
        decoder = new ffv1Decoder(videoPath);
        if (decoder->isValid()) {
            return true;
        }
        qWarning() << "[JuxPlaybackScreenTrackPrivate::createDecoder] FFV1 decoder unavailable; falling back to H264";
        deleteDecoder();
    }
    if (!h264Decoder::isSupported()) {
        qWarning() << "[JuxPlaybackScreenTrackPrivate::createDecoder] H264 decoder is not supported";
        return false;
    }
    // A failed attempt leaves no half-open decoder behind.
    const bool ok = createH264Decoder();
    if (!ok) {
        deleteDecoder();
    }
    return ok;
}

bool JuxPlaybackScreenTrackPrivate::createH264Decoder()
{
    const H264DecodeParams params = h264Decoder::PreferH264DecodeParams(preferHardwareDecoding);
    decoder = new h264Decoder(videoPath, params);
    if (decoder->isValid()) {
        return true;
    }
    deleteDecoder();
    if (params.codecName == QLatin1String("h264") && params.hardwareDevice.isEmpty()) {
        return false;
    }
    qWarning() << "[JuxPlaybackScreenTrackPrivate::createH264Decoder] Preferred decoder unavailable; falling back to software";
    decoder = new h264Decoder(videoPath, H264DecodeParams{QStringLiteral("h264"), QString()});
    return decoder->isValid();
}

bool JuxPlaybackScreenTrackPrivate::decodeAndStore(int videoFrame)
{
    if (imageMode && pictureMode) {
        if (AVFrame* decoded = decoder->decodePicture(videoFrame)) {
            storePicture(decoded, videoFrame);
            return true;
        }
    }
    const QImage decoded = decoder->decodeFrame(videoFrame);
    if (decoded.isNull()) {
        return false;
    }
    storeFrame(decoded, videoFrame);
    return true;
}

void JuxPlaybackScreenTrackPrivate::storePicture(AVFrame* decoded, int videoFrame)
{
    dropPicture();
    decodedPicture = decoded;
    image = QImage();
    hasFrame = true;
    decodedFrame = videoFrame;
}

void JuxPlaybackScreenTrackPrivate::dropPicture()
{
    av_frame_free(&decodedPicture);
}

void JuxPlaybackScreenTrackPrivate::storeFrame(const QImage& decoded, int videoFrame)
{
    dropPicture();
    if (imageMode) {
        image = decoded;
        image.setDevicePixelRatio(devicePixelRatio);
    } else {
        picture = QPixmap::fromImage(decoded);
        picture.setDevicePixelRatio(devicePixelRatio);
    }
    hasFrame = true;
    decodedFrame = videoFrame;
}
