#include "ExportAudioTracks.h"

#include "movie/export/JuxAudioSpeedProcessor.h"
#include "movie/playback/JuxAmplifiedAudioPlayer.h"
#include "movie/playback/JuxPlaybackVoiceTrack.h"

#include <QDebug>
#include <QFileInfo>

QList<AudioTrack> ExportAudioTracks::collect(const JuxPlaybackVoiceTrack& voice, const QString& voiceFolder,
                                             const Range& range, const QString& workFolder)
{
    struct Source
    {
        const char* baseName;
        bool heard;
    };
    const Source sources[] = {
        {"system_audio",
         voice.isSystemAudioAvailable() && !voice.isSystemAudioMuted() && voice.systemAudioGain() > 0},
        {"microphone",
         voice.isMicrophoneAvailable() && !voice.isMicrophoneMuted() && voice.microphoneGain() > 0},
    };
    QList<AudioTrack> tracks;
    for (const Source& source : sources) {
        if (!source.heard)
            continue;
        const QString file = findVoiceFile(voiceFolder, QLatin1String(source.baseName));
        if (file.isEmpty() || !QFileInfo::exists(file))
            continue;
        tracks << trackFor(speedAdjustedAudioFile(file, range.speed, workFolder), range);
    }
    return tracks;
}

QString ExportAudioTracks::speedAdjustedAudioFile(const QString& audioPath, double speed,
                                                  const QString& workFolder)
{
    if (qFuzzyCompare(speed, 1.0) || speed <= 0)
        return audioPath;
    // Unique within the export's private folder: one file per source.
    const QString output = workFolder + QStringLiteral("/speed_adjusted_") + QString::number(speed, 'f', 1) +
                           QLatin1Char('_') + QFileInfo(audioPath).baseName() + QStringLiteral(".wav");
    JuxAudioSpeedProcessor processor;
    if (processor.process(audioPath, speed, output))
        return output;
    qWarning() << "[ExportAudioTracks::speedAdjustedAudioFile] Speed change failed:" << processor.lastError;
    return audioPath;
}

AudioTrack ExportAudioTracks::trackFor(const QString& path, const Range& range)
{
    AudioTrack track;
    track.path = path;
    track.offsetSeconds = 0.0;
    if (range.startMs >= 0 && range.endMs >= 0) {
        const double speed = range.speed > 0 ? range.speed : 1.0;
        track.startSeconds = qMin(range.startMs, range.endMs) / speed / 1000.0;
        track.endSeconds = qMax(range.startMs, range.endMs) / speed / 1000.0;
    }
    return track;
}
