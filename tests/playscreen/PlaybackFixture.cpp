#include "PlaybackFixture.h"

#include "movie/playback/JuxPlaybackScreenTrack.h"
#include "platform/media/avcodec/JuxAsyncEncoder.h"

#include "avcodec/AvTestSupport.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QThread>

namespace playscreen {

QByteArray indexFileBytes(const QVector<qint32>& entries, qint32 declaredCount, qint32 version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << version << (declaredCount < 0 ? qint32(entries.size()) : declaredCount);
    for (qint32 entry : entries) {
        out << entry;
    }
    return bytes;
}

bool writeVideo(const QString& path, int pictures)
{
    JuxAsyncEncoder::Params params;
    params.frameSize = kPictureSize;
    params.outputPath = path;
    params.quality = 95;
    JuxAsyncEncoder encoder(params);
    if (!encoder.isValid()) {
        return false;
    }
    for (int i = 0; i < pictures; ++i) {
        while (encoder.addFrame(i, avtest::patternFrame(i, kPictureSize)) == JuxAsyncEncoder::Refused) {
            QThread::msleep(1);
        }
    }
    encoder.requestClose();
    return encoder.waitForClosed();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QImage paintedFrame(JuxPlaybackScreenTrack& track, int frame)
{
    track.seekToFrame(frame);
    QImage image(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    track.paint(&painter);
    painter.end();
    return image;
}

int closestPicture(const QImage& image, int pictures)
{
    int best = -1;
    double bestDifference = 1e9;
    for (int i = 0; i < pictures; ++i) {
        const double difference = avtest::meanDifference(image, avtest::patternFrame(i, kPictureSize));
        if (difference < bestDifference) {
            bestDifference = difference;
            best = i;
        }
    }
    // Beyond this the picture is not an encoded pattern at all.
    return bestDifference < 12.0 ? best : -1;
}

} // namespace playscreen
