#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

class JuxPlaybackScreenTrack;

namespace playscreen {

const QSize kPictureSize(96, 64);

// The bytes of "frame_indexes.dat": version, declared count, then `entries` (which may be fewer
// than declared, as in a cut file).
QByteArray indexFileBytes(const QVector<qint32>& entries, qint32 declaredCount = -1, qint32 version = 1);

// Writes `pictures` pattern pictures (avtest::patternFrame 0 ...) as an H.264 video.
bool writeVideo(const QString& path, int pictures);

bool writeFile(const QString& path, const QByteArray& bytes);

// The picture the screen track paints for `frame`, in an image of the picture size.
QImage paintedFrame(JuxPlaybackScreenTrack& track, int frame);

// Which pattern picture `image` shows: the index with the smallest difference, or -1 when no
// picture is close.
int closestPicture(const QImage& image, int pictures);

} // namespace playscreen
