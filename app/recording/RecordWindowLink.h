#pragma once

#include <QMap>
#include <QRect>
#include <QString>

class QWidget;

// The recording window lives in the library VelmoRecording with the recorder engine; the program
// loads it when a recording window is first opened. The questions below answer "no window" while
// the library is not loaded, without loading it.
namespace RecordWindowLink {

// Opens the recording window on the area, or moves the open one there; false when the library
// cannot be loaded.
bool open(const QRect& area, const QMap<QString, QString>& vars);
bool isOpen();
// Recording or paused.
bool isRecording();
bool isPaused();
// False when no window is open.
bool setRecording(bool on);
bool setPaused(bool pause);
// Unloads the recording library with the recorder engine, FFmpeg and what they brought in, when
// nothing of it is open or running (no recording, playback, export); true when it went.
bool releaseLibraryIfIdle();

} // namespace RecordWindowLink
