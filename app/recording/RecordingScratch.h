#pragma once

#include <QString>
#include <QStringList>

// The scratch folders of recordings ("RecordTempFile", "QuickRecordTempFile" in the Temp folder).
// Every recording reuses them, so a folder that an open playback window shows or a running
// recorder writes is claimed, and the clean-up leaves a claimed folder alone.
namespace RecordingScratch {

QStringList scratchFolders();
// The folder a new recording writes: the scratch folder of that name in the Temp folder, or,
// while that one is claimed, a free "<name>_<n>" beside it, so that a recording never writes
// into a folder an open playback window shows.
QString folderForRecording(const QString& name);
void claim(const QString& folder);
void release(const QString& folder);
bool isClaimed(const QString& folder);
// A folder is claimed, or a clean-up waits for one to be let go.
bool inUse();
// Removes the unclaimed scratch folders (and such "<name>_<n>" folders) 10 ms later, also when the caller is gone by then.
// A folder still claimed then, or every folder while a recording runs, goes at the first clean-up
// after a claim is released (a discarded recording's window lets go of its folder only as it is
// destroyed).
void scheduleCleanup();
// The same now; for the timer and tests.
void cleanupNow();

} // namespace RecordingScratch
