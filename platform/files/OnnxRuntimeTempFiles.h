#pragma once

#include "platform/files/VelmoPlatformFilesGlobal.h"

#include <QString>

namespace velmo::platform {

// ONNX Runtime's telemetry writes two files into the temp folder whenever a process creates its
// first runtime environment, and never removes them: an empty debug log "mat-debug-<pid>.log"
// and a session file ".ses", which it reads and writes anew each time. Made just before an
// environment is created, sweep() just after it removes what that creation left there: this
// process's log only while it is empty (one someone asked for stays), and the session file
// (sparing one there before let it stay whenever two processes made theirs at once).
class VELMOPLATFORMFILES_EXPORT OnnxRuntimeTempFiles
{
public:
    OnnxRuntimeTempFiles();

    void sweep() const;

    QString debugLog() const;
    QString sessionFile() const;

private:
    QString mFolder;
};

} // namespace velmo::platform
