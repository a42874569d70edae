#include "platform/files/OnnxRuntimeTelemetry.h"

#include <QByteArray>
#include <QtGlobal>

namespace velmo::platform {

void OnnxRuntimeTelemetry::turnOff()
{
    if (qgetenv("ORT_DISABLE_TELEMETRY") != "1") {
        qputenv("ORT_DISABLE_TELEMETRY", "1");
    }
}

} // namespace velmo::platform
