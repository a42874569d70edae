#include "movie/recorder/JuxMovieUI.h"

#include "movie/playback/WavChunkReader.h"
#include "platform/media/avcodec/MixAudioVideoTracks.h"
#include "platform/media/avcodec/h264Encoder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int kVideoFps = 100;

// Milliseconds of sound in the WAV file `path`; -1 when it cannot be read.
qint64 wavDurationMs(const QString& path)
{
    QFile file(path);
    WavLayout layout;
    if (!file.open(QIODevice::ReadOnly) ||
        WavChunkReader::read(&file, &layout) != WavChunkReader::Status::Ok || layout.bytesPerFrame() <= 0 ||
        layout.sampleRate == 0)
        return -1;
    return layout.dataSize / layout.bytesPerFrame() * 1000 / layout.sampleRate;
}

// The mixer cuts the sound to the video's length: a black 1 x 1 video lasting `durationMs`
// (10 ms steps) in `folder`; empty when it could not be written.
QString createMinimalVideoForAudio(const QString& folder, qint64 durationMs)
{
    const QString path = folder + QStringLiteral("/minimal_video_for_audio.mp4");
    {
        h264Encoder::Params params;
        params.frameSize = QSize(1, 1);
        params.pixelFormat = QImage::Format_ARGB32_Premultiplied;
        params.outputPath = path;
        params.frameRate = kVideoFps;
        params.quality = 50;
        params.hardwareAcceleration = false;
        h264Encoder encoder(params);
        QImage frame(1, 1, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        const qint64 frames = qMax<qint64>(1, (durationMs * kVideoFps + 999) / 1000);
        if (!encoder.isValid())
            return QString();
        for (qint64 i = 0; i < frames; ++i) {
            if (encoder.addFrame(quint64(i), frame) == 0)
                return QString();
        }
        if (!encoder.close())
            return QString();
    }
    const QFileInfo info(path);
    return info.exists() && info.size() > 0 ? path : QString();
}

} // namespace

QString JuxMovieUI::createTrimmedAudioFile(const QString& audioPath, int startMs, int endMs,
                                           const QString& outputPath)
{
    AudioTrack track;
    track.path = audioPath;
    track.offsetSeconds = 0.0;
    track.startSeconds = startMs < 0 ? -1.0 : startMs / 1000.0;
    track.endSeconds = endMs < 0 ? -1.0 : endMs / 1000.0;

    const qint64 fileMs = wavDurationMs(audioPath);
    const qint64 from = startMs < 0 ? 0 : startMs;
    const qint64 to = endMs < 0 ? fileMs : qMin<qint64>(endMs, fileMs < 0 ? endMs : fileMs);
    if (fileMs < 0 || to <= from) {
        qWarning() << "[JuxMovieUI::createTrimmedAudioFile] Failed to create trimmed audio file: no sound in "
                      "the range";
        return QString();
    }
    // A private folder (mode 0700, unique name), removed with everything in it on return.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/velmo-trim-XXXXXX"));
    const QString video = work.isValid() ? createMinimalVideoForAudio(work.path(), to - from) : QString();
    if (video.isEmpty()) {
        qWarning()
            << "[JuxMovieUI::createTrimmedAudioFile] Failed to create minimal video file for audio trimming";
        return QString();
    }
    if (!MixAudioVideoTracks(video, {track}, outputPath, {})) {
        qWarning() << "[JuxMovieUI::createTrimmedAudioFile] Failed to create trimmed audio file";
        return QString();
    }
    return outputPath;
}
