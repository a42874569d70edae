#pragma once

#include "platform/files/VelmoPlatformFilesGlobal.h"

namespace velmo::platform {

// ONNX Runtime (the build from npm) starts its telemetry whenever a process makes its first
// runtime environment: a device id and an event database under ~/.cache/Microsoft, an empty
// "mat-debug-<pid>.log" and a ".ses" file in the temp folder that stay there, and uploads to
// Microsoft's collector. Velmo asks for none of it. The runtime reads its switch as an
// environment is made.
class VELMOPLATFORMFILES_EXPORT OnnxRuntimeTelemetry
{
public:
    // Sets the switch off for this process and the programs it starts. Writing the environment
    // is not safe beside threads reading it: a program calls this at its start, and before each
    // environment it makes, where it then costs nothing.
    static void turnOff();
};

} // namespace velmo::platform
