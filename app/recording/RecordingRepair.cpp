#include "RecordingRepair.h"

#include "RecordingWavRepair.h"

#include "movie/playback/JuxAmplifiedAudioPlayer.h"
#include "movie/playback/KeyMetaFile.h"
#include "movie/playback/MouseTrackFiles.h"
#include "movie/playback/PlaybackManagerMeta.h"
#include "movie/playback/WavChunkReader.h"
#include "platform/media/avcodec/RecoverFragmentedMp4Tail.h"
#include "platform/media/avcodec/h264Decoder.h"
#include "utils/FileUtils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RecordingRecoveryManager {

namespace {

// Sound that the player takes: a format it converts and at least one whole audio frame.
bool holdsSound(const QString& path)
{
    QFile file(path);
    WavLayout layout;
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) &&
           WavChunkReader::read(&file, &layout) == WavChunkReader::Status::Ok &&
           WavChunkReader::unsupportedReason(layout).isEmpty() && layout.dataSize >= layout.bytesPerFrame();
}

int recordedTracks(const QString& dir)
{
    QFile file(pathAppend(dir, QStringLiteral("TrackManager.meta")));
    PlaybackManagerMeta meta;
    if (file.open(QIODevice::ReadOnly)) {
        PlaybackManagerMeta::parse(file.read(1 << 20), &meta);
    }
    return (meta.screenTrack ? TrackVideo : 0) | (meta.systemAudio || meta.microphoneAudio ? TrackSound : 0) |
           (meta.mouseTrack ? TrackMouse : 0) | (meta.keyboardTrack ? TrackKeys : 0);
}

// The pointer's and the keys' files are whole (a track that never saw the pointer in the area
// is whole with no moves; the playback then just draws none).
bool mouseReadable(const QString& dir)
{
    const QString folder = pathAppend(dir, QStringLiteral("Mouse"));
    QFile moves(pathAppend(folder, QStringLiteral("mousemoves-0.json")));
    QFile cursors(pathAppend(folder, QStringLiteral("cursor.json")));
    if (!moves.open(QIODevice::ReadOnly) || !cursors.open(QIODevice::ReadOnly)) {
        return false;
    }
    bool ok = false;
    MouseTrackFiles::readEvents(moves.readAll(), QStringLiteral("move"), &ok);
    return ok && MouseTrackFiles::readCursors(cursors.readAll()).ok;
}

bool keysReadable(const QString& dir)
{
    QFile file(pathAppend(pathAppend(dir, QStringLiteral("Keyboard")), QStringLiteral("keyboard.keymeta")));
    KeyMetaFile keys;
    return file.open(QIODevice::ReadOnly) && KeyMetaFile::read(&file, &keys);
}

} // namespace

bool RecoverAudioTracks(const QString& dir)
{
    const QDir voice(pathAppend(dir, QStringLiteral("Voice")));
    if (!voice.exists()) {
        return false;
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
    // The files the playback will pick, repaired or not.
    return holdsSound(findTrackWavFile(voice.absolutePath(), QStringLiteral("system_audio"))) ||
           holdsSound(findTrackWavFile(voice.absolutePath(), QStringLiteral("microphone")));
}

bool isPlayableVideo(const QString& path)
{
    h264Decoder decoder(path, H264DecodeParams{QStringLiteral("h264"), QString()});
    return decoder.isValid() && decoder.getFrameCount() > 0;
}

RecoveredTracks repairRecording(const QString& dir)
{
    RecoveredTracks tracks;
    tracks.recorded = recordedTracks(dir);
    const QString screen = pathAppend(dir, QStringLiteral("Screen"));
    const QString video = pathAppend(screen, QStringLiteral("screen_record.mp4"));
    const QString repaired = pathAppend(screen, QStringLiteral("screen_record_recovered.mp4"));
    if (tracks.recorded & TrackVideo) {
        const JuxFragmentedMp4RecoveryResult result = RecoverFragmentedMp4Tail(video, repaired);
        qInfo() << "[RecordingRecoveryManager::repairRecording] repaired=" << result.repairedWritten
                << "fragments=" << result.fragments << "droppedBytes=" << result.droppedBytes;
        if (isPlayableVideo(result.repairedWritten ? repaired : video)) {
            tracks.readable |= TrackVideo;
        }
    }
    // Every other track is kept whatever became of the video.
    if (RecoverAudioTracks(dir)) {
        tracks.readable |= TrackSound;
    }
    if ((tracks.recorded & TrackMouse) && mouseReadable(dir)) {
        tracks.readable |= TrackMouse;
    }
    if ((tracks.recorded & TrackKeys) && keysReadable(dir)) {
        tracks.readable |= TrackKeys;
    }
    tracks.readable &= tracks.recorded;
    qInfo() << "[RecordingRecoveryManager::repairRecording] tracks recorded" << tracks.recorded << "readable"
            << tracks.readable;
    return tracks;
}

} // namespace RecordingRecoveryManager
