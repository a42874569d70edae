#pragma once

#include "auth/storage/SecureStorageTypes.h"

namespace JuxAuth {

enum class LegacyLoadStatus
{
    Loaded = 0,
    ReadFailed = 1,
    Invalid = 2,
};

// Readers of the two oldest login-data formats (".bin" and the INI file): hashed key names and
// values encrypted under a key derived from the machine's identity. Reading only.
namespace LegacyLoginData {

// SHA-256 of the machine's unique identifier.
QByteArray machineKey();
// Base64 of SHA-256 over the session key's UTF-8 bytes and the machine key.
QString storedName(const QString& sessionKey, const QByteArray& machineKey);
// AES-256-CBC ciphertext followed by its 16-byte IV; the plaintext must be valid UTF-8.
bool DecryptLegacyValue(const QByteArray& data, const QByteArray& key, QString& text);

// The binary form, whole file in `bytes`.
LegacyLoadStatus parseBin(const QByteArray& bytes, const QByteArray& machineKey, SettingsMap& result);
// The INI form at `path`.
LegacyLoadStatus readIni(const QString& path, const QByteArray& machineKey, SettingsMap& result);

} // namespace LegacyLoginData
} // namespace JuxAuth
