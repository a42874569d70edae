#pragma once

#include <QString>

// The folders a recording lives in besides its scratch folder, and what tells that its life
// ended in order. In the program itself (not the recorder's library): recovery at the start reads
// them without loading the recorder.
namespace RecordingFolders {

// Where the recordings archived at a start wait to be recovered ("RecordingRecovery" in the
// Temp folder), one folder per start.
QString recoveryRoot();
// A recording whose export was written is done with: its folder says so, so that neither a quit
// nor a kill afterwards makes it an interrupted one.
void markExported(const QString& folder);
bool isExported(const QString& folder);
// Removes a recording's folder, and the recovery session it was archived in once that is empty.
void removeRecording(const QString& folder);

} // namespace RecordingFolders
