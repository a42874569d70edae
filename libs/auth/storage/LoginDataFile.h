#pragma once

#include "auth/storage/SecureStorageTypes.h"

namespace JuxAuth {

// The login data file (".bin3"): the settings as compact JSON ({"version":1,"settings":{..}}),
// sealed with AES-256-GCM. Its 7-byte header (magic "JLD3", version, key source) names the key
// it is sealed under and is authenticated with the data. Pure encoding.
namespace LoginDataFile {

enum class KeySource : quint8
{
    KeyRing = 1,  // a key kept in the desktop's Secret Service
    LocalKey = 2, // the per-user local key
};

constexpr int kHeaderSize = 7;
constexpr int kMinFileSize = kHeaderSize + 28;

QByteArray encodeSettings(const SettingsMap& settings);
bool decodeSettings(const QByteArray& json, SettingsMap& settings);

bool seal(const QByteArray& json, KeySource source, const QByteArray& key, QByteArray& file);
// The key source of a well-formed header.
bool readSource(const QByteArray& file, KeySource& source);
bool open(const QByteArray& file, const QByteArray& key, QByteArray& json);

} // namespace LoginDataFile
} // namespace JuxAuth
