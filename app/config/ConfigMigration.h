#pragma once

class QJsonObject;

// Rewrites keys that older versions wrote under other names or shapes, on the parsed
// configuration file before the store loads it.
void preprocessConfigFile(QJsonObject* file);
void migratePinConfirmationFlags(QJsonObject* file);
