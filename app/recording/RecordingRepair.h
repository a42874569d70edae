#pragma once

#include "RecoveredTracks.h"

#include <QString>

// The repairs of an interrupted recording that need the codec layer: the video's missing MP4
// tail and the WAV files' size fields. Repaired copies go beside the damaged files, which stay.
namespace RecordingRecoveryManager {

// Writes "<name>_recovered.wav" beside each sound file of the folder's "Voice" that needs it;
// true when at least one sound file (repaired or whole as it was) holds sound.
bool RecoverAudioTracks(const QString& dir);
bool isPlayableVideo(const QString& path);
// Repairs the folder's video and sound, and says which of the recorded tracks the playback can
// read now (the video repaired or as it was, the sound, the pointer and the keys).
RecoveredTracks repairRecording(const QString& dir);

} // namespace RecordingRecoveryManager
