#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QString>

// AES-256-CBC with PKCS#7 padding. A key that is not 32 bytes or an IV that is not 16 bytes
// throws std::runtime_error("wrong AES cipher parameters"); a cipher failure (bad padding,
// length not a multiple of 16) gives an empty result.
JUXUTILS_EXPORT QByteArray AesEncrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv);
JUXUTILS_EXPORT QByteArray AesDecrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv);
// The same, telling a failure (false) from an empty plaintext.
JUXUTILS_EXPORT bool AesDecryptTo(const QByteArray& data, const QByteArray& key, const QByteArray& iv,
                                  QByteArray* plain);

// A sealed value: the ciphertext followed by the fresh random 16-byte IV it was made with.
// Text forms take UTF-8 and give standard Base64; decrypted text ends at the first zero byte.
// Opening a sealed value shorter than 16 bytes throws like a wrong key.
JUXUTILS_EXPORT QByteArray JuxEncrypt(const QByteArray& data, const QByteArray& key);
JUXUTILS_EXPORT QString JuxEncrypt(const QString& text, const QByteArray& key);
JUXUTILS_EXPORT QByteArray JuxEncryptToBin(const QString& text, const QByteArray& key);
JUXUTILS_EXPORT QByteArray JuxDecrypt(const QByteArray& data, const QByteArray& key);
JUXUTILS_EXPORT QString JuxDecrypt(const QString& text, const QByteArray& key);

// Sealed under this user's local key, for secrets kept in the settings. The key comes from a
// random per-user secret (see JuxLocalSecret); text forms return an empty text unchanged.
JUXUTILS_EXPORT QByteArray LocalEncrypt(const QByteArray& data);
JUXUTILS_EXPORT QString LocalEncrypt(const QString& text);
JUXUTILS_EXPORT QByteArray LocalDecrypt(const QByteArray& data);
JUXUTILS_EXPORT QString LocalDecrypt(const QString& text);

// length bytes from the system's secure random source. A length that is not a multiple of 4
// throws std::invalid_argument("Length must be a multiple of 4"); a negative one gives nothing.
JUXUTILS_EXPORT QByteArray GenerateRandomByteArray(int length);
