#include "movie/record/JuxRecordVoiceTrackPrivate.h"

#include "platform/media/SoundServer.h"

#include <QDebug>

JuxRecordVoiceTrackPrivate::JuxRecordVoiceTrackPrivate()
{
    audioSettings.setSampleRate(44100);
    audioSettings.setChannelCount(2);
    audioSettings.setSampleSize(16);
    audioSettings.setSampleType(QAudioFormat::SignedInt);
    audioSettings.setByteOrder(QAudioFormat::LittleEndian);
    audioSettings.setCodec(QStringLiteral("audio/pcm"));
}

void JuxRecordVoiceTrackPrivate::saveMicrophoneVolumeIfNeeded()
{
    if (volumeKept)
        return;
    const std::optional<float> volume = velmo::platform::SoundServer::instance().defaultSourceVolume();
    if (!volume) {
        qWarning() << "[JuxRecordVoiceTrackPrivate::saveMicrophoneVolumeIfNeeded] Failed to read microphone volume";
        return;
    }
    keptVolume = *volume;
    volumeKept = true;
}

void JuxRecordVoiceTrackPrivate::restoreMicrophoneVolume()
{
    if (!volumeKept)
        return;
    if (!velmo::platform::SoundServer::instance().setDefaultSourceVolume(qBound(0.0f, keptVolume, 1.0f)))
        qWarning() << "[JuxRecordVoiceTrackPrivate::restoreMicrophoneVolume] Failed to restore microphone volume";
}
