#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QString>

// The random per-user secret behind the local encryption key: 32 bytes in a file that only
// the user may read ("LocalSecret.key" in the configuration folder), created on first use.
// Two processes creating it at once agree on one secret.
class JUXUTILS_EXPORT JuxLocalSecret
{
public:
    static constexpr int kSecretSize = 32;

    static QString defaultPath();

    // The secret of the file, created when missing; empty when it can't be read or created
    // (a damaged file is left as it is, so values sealed with it are not lost for good).
    static QByteArray loadOrCreate(const QString& path);

    // SHA-256 of the secret: the 32-byte AES key; empty when there is no secret.
    static QByteArray deriveKey(const QByteArray& secret);
};
