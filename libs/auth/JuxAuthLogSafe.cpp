#include "auth/JuxAuthLogSafe.h"

#include "utils/LogSafe.h"

namespace JuxAuth {

QString redactTextForLog(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("empty") : describeTextForLog(text);
}

QString describeJsonShapeForLog(const QJsonObject& object)
{
    return jsonShapeHashForLog(object);
}

} // namespace JuxAuth
