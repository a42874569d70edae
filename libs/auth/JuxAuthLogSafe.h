#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QJsonObject>
#include <QString>

namespace JuxAuth {

// Error texts and reply bodies of the account service reach the log only in these forms.

// "empty", or "charSize=<UTF-16 length> textHash=<FNV-1a hex>".
JUXAUTH_EXPORT QString redactTextForLog(const QString& text);

// The hash of the object's member names and value types, never of its values.
JUXAUTH_EXPORT QString describeJsonShapeForLog(const QJsonObject& object);

} // namespace JuxAuth
