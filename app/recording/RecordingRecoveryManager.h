#pragma once

#include "RecoveredTracks.h"

#include <QDateTime>
#include <QStringList>

class QWidget;

// Recordings cut short by a crash or a kill: their scratch folders are moved out of the way at
// start, before a new recording could reuse them, and the first usable one is offered again
// later. Everything here runs without the recorder engine; repairing and checking the video
// happens in the recording library, loaded only when the user chooses to recover.
namespace RecordingRecoveryManager {

void collectInterruptedRecordings(QStringList& out);
// The recoverable recording folders, at their archived place where the move worked.
QStringList ArchiveInterruptedRecordings();
// A new folder under the Temp folder's "RecordingRecovery", named after `now`; empty when it
// cannot be made.
QString CreateRecoverySessionDir(const QDateTime& now = QDateTime::currentDateTime());
// The scratch folders of recordings that did not end in order: not exported, with something in them.
QStringList findInterruptedRecordings();
// The recordings archived at earlier starts that still wait for an answer, newest first; those
// done with (exported, or empty) are removed on the way.
QStringList findArchivedRecordings();
bool hasRecordingContent(const QString& dir);
// Asks whether to recover; Recover opens the first usable recording in the playback window and
// says which of its tracks were lost, if any. Cancel removes the recordings; so does a recovery
// for those that could not be read.
void prompt(const QStringList& dirs, QWidget* parent);
// Opens the first recording of which any track can be read (without its video when that is
// lost); `opened` gets its tracks, `unusable` those before it that could not be opened. False
// when none could be opened.
bool OpenRecoveredRecording(const QStringList& dirs, RecoveredTracks* opened = nullptr,
                            QStringList* unusable = nullptr);
// "Recovered: … Not recovered: …" for a recording that lost some of its tracks.
QString describeRecoveredTracks(const RecoveredTracks& tracks);

} // namespace RecordingRecoveryManager
