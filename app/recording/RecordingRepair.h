#pragma once

#include <QString>

// The repairs of an interrupted recording that need the codec layer: the video's missing MP4
// tail and the WAV files' size fields. Repaired copies go beside the damaged files, which stay.
namespace RecordingRecoveryManager {

// Writes "<name>_recovered.wav" beside each sound file of the folder's "Voice" that needs it.
void RecoverAudioTracks(const QString& dir);
bool isPlayableVideo(const QString& path);
// Repairs the folder's video and sound; true when a playable video (repaired or not) is there.
bool repairRecording(const QString& dir);

} // namespace RecordingRecoveryManager
