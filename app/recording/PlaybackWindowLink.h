#pragma once

#include "RecoveredTracks.h"

#include <QRect>
#include <QString>

class QWidget;

// The playback window lives in the library VelmoRecording with the recorder engine, FFmpeg and
// Qt Multimedia, which the program loads only when a recording is to be played back.
namespace PlaybackWindowLink {

// Opens a playback window on a recording folder; null when the library cannot be loaded.
QWidget* open(const QString& folder, const QRect& rect, int trackFlags);
// The current playback window; null while none is open (the library is not loaded for asking).
QWidget* current();
bool isSaving();
// Repairs an interrupted recording's video tail and sound files; which of its tracks can be read
// now (none when the library cannot be loaded).
RecordingRecoveryManager::RecoveredTracks repairRecording(const QString& folder);

} // namespace PlaybackWindowLink
