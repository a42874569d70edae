#include "RecordingFolder.h"

#include "../movie_playsound/SoundCapture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <cstdlib>

bool RecordingFolder::writeVideo(int frames, int fps)
{
    QDir().mkpath(file(QStringLiteral("Screen")));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"),
                                            QStringLiteral("error"),
                                            QStringLiteral("-y"),
                                            QStringLiteral("-f"),
                                            QStringLiteral("rawvideo"),
                                            QStringLiteral("-pix_fmt"),
                                            QStringLiteral("gray"),
                                            QStringLiteral("-s"),
                                            QStringLiteral("%1x%2").arg(kWidth).arg(kHeight),
                                            QStringLiteral("-r"),
                                            QString::number(fps),
                                            QStringLiteral("-i"),
                                            QStringLiteral("-"),
                                            QStringLiteral("-c:v"),
                                            QStringLiteral("libx264"),
                                            QStringLiteral("-crf"),
                                            QStringLiteral("1"),
                                            QStringLiteral("-pix_fmt"),
                                            QStringLiteral("yuv420p"),
                                            QStringLiteral("-g"),
                                            QStringLiteral("10"),
                                            file(QStringLiteral("Screen/screen_record.mp4"))});
    if (!ffmpeg.waitForStarted(10000))
        return false;
    for (int i = 0; i < frames; ++i)
        ffmpeg.write(QByteArray(kWidth * kHeight, char(greyOf(i, frames))));
    ffmpeg.closeWriteChannel();
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0;
}

bool RecordingFolder::writeFrameIndexes(const QVector<int>& entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << qint32(1) << qint32(entries.size());
    for (const int entry : entries)
        out << qint32(entry);
    return writeBytes(QStringLiteral("Screen/frame_indexes.dat"), bytes);
}

bool RecordingFolder::writeMeta(const QJsonObject& meta)
{
    return writeBytes(QStringLiteral("TrackManager.meta"), QJsonDocument(meta).toJson());
}

bool RecordingFolder::writeBytes(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file(name)).absolutePath());
    QFile f(file(name));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool RecordingFolder::writeTone(const QString& baseName, double frequency, double seconds, double volume)
{
    QDir().mkpath(file(QStringLiteral("Voice")));
    return playsound::soxTone(file(QStringLiteral("Voice/") + baseName + QStringLiteral(".wav")), frequency,
                              seconds, volume);
}

void RecordingFolder::writeMouse()
{
    m_mouse.writeCursor();
    m_mouse.writeMoves({MouseTrackFolder::move(0, 10, 10), MouseTrackFolder::move(10, 50, 30)});
}

QVector<int> RecordingFolder::eachFrameTwice(int videoFrames)
{
    QVector<int> entries;
    for (int i = 0; i < 2 * videoFrames; ++i)
        entries << i / 2;
    return entries;
}

int RecordingFolder::greyOf(int frame, int frames)
{
    return 20 + frame * 200 / qMax(1, frames - 1);
}

int RecordingFolder::frameShown(const QImage& image, int frames)
{
    const int grey = qGray(image.pixel(kWidth / 2, kHeight / 2));
    int best = 0;
    for (int i = 1; i < frames; ++i) {
        if (std::abs(greyOf(i, frames) - grey) < std::abs(greyOf(best, frames) - grey))
            best = i;
    }
    return best;
}

QJsonObject RecordingFolder::meta(int frames, int fps, const QJsonObject& tracks)
{
    return {{"recordArea", QJsonObject{{"x", 0}, {"y", 0}, {"width", kWidth}, {"height", kHeight}}},
            {"fps", fps},
            {"totalFrames", frames},
            {"actualRecordedFrames", frames},
            {"duration", qint64(frames) * 1000 / fps},
            {"pixelRatio", 1.0},
            {"devicePixelRatio", 1.0},
            {"tracks", tracks}};
}
