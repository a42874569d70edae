#include "RecordingRepair.h"

#include "RecordingWavRepair.h"

#include "platform/media/avcodec/RecoverFragmentedMp4Tail.h"
#include "platform/media/avcodec/h264Decoder.h"
#include "utils/FileUtils.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace RecordingRecoveryManager {

void RecoverAudioTracks(const QString& dir)
{
    const QDir voice(pathAppend(dir, QStringLiteral("Voice")));
    if (!voice.exists()) {
        return;
    }
    const QStringList names = voice.entryList(
        {QStringLiteral("system_audio*.wav"), QStringLiteral("microphone*.wav")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (name.endsWith(QLatin1String("_recovered.wav"))) {
            continue;
        }
        const QString input = voice.absoluteFilePath(name);
        const QString output = voice.absoluteFilePath(QFileInfo(name).completeBaseName() + "_recovered.wav");
        const WavRepairResult result = repairWavFile(input, output);
        if (!result.ok && !result.error.isEmpty()) {
            qWarning() << "[RecordingRecoveryManager::RecoverAudioTracks] Failed to recover WAV track:"
                       << result.error;
        }
    }
}

bool isPlayableVideo(const QString& path)
{
    h264Decoder decoder(path, H264DecodeParams{QStringLiteral("h264"), QString()});
    return decoder.isValid() && decoder.getFrameCount() > 0;
}

bool repairRecording(const QString& dir)
{
    const QString screen = pathAppend(dir, QStringLiteral("Screen"));
    const QString video = pathAppend(screen, QStringLiteral("screen_record.mp4"));
    const QString repaired = pathAppend(screen, QStringLiteral("screen_record_recovered.mp4"));
    const JuxFragmentedMp4RecoveryResult result = RecoverFragmentedMp4Tail(video, repaired);
    // The sound is repaired whatever became of the video.
    RecoverAudioTracks(dir);
    const QString candidate = result.repairedWritten ? repaired : video;
    qInfo() << "[RecordingRecoveryManager::repairRecording] repaired=" << result.repairedWritten
            << "fragments=" << result.fragments << "droppedBytes=" << result.droppedBytes;
    return isPlayableVideo(candidate);
}

} // namespace RecordingRecoveryManager
