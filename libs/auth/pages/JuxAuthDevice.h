#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QJsonObject>
#include <QString>

namespace JuxAuth {

// The description of this device that sign-in and token requests carry as "osinfo"; built anew
// on every call.
JUXAUTH_EXPORT QJsonObject deviceInfoJson();

// The three numbers at the start of a kernel release ("6.1.0-18-amd64" gives 6, 1, 0); a
// missing number is 0.
struct KernelVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
};
JUXAUTH_EXPORT KernelVersion parseKernelVersion(const QString& release);

} // namespace JuxAuth
