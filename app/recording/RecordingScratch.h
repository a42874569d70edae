#pragma once

#include <QString>
#include <QStringList>

// The scratch folders of recordings ("RecordTempFile", "QuickRecordTempFile" in the Temp folder).
// Every recording reuses them, so a folder that an open playback window shows or a running
// recorder writes is claimed, and the clean-up leaves a claimed folder alone.
namespace RecordingScratch {

QStringList scratchFolders();
void claim(const QString& folder);
void release(const QString& folder);
bool isClaimed(const QString& folder);
// Removes the unclaimed scratch folders 10 ms later, also when the caller is gone by then.
void scheduleCleanup();
// The same now; for the timer and tests.
void cleanupNow();

} // namespace RecordingScratch
