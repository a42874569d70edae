#pragma once

#include "auth/storage/SecureStorageTypes.h"

namespace JuxAuth {

// The sealed settings file ("JSS2"): the settings serialised with Qt's data stream, sealed with
// AES-256-GCM under the master key, the 7 header bytes authenticated. Pure encoding.
namespace SealedSettingsFile {

// Magic, version and algorithm as written: the associated data of the sealing.
QByteArray BuildSealedHeader();

bool SerializeSettings(const SettingsMap& settings, QByteArray& payload);
bool DeserializeSettings(const QByteArray& payload, SettingsMap& settings);

// The whole file for `settings`; false (logged) when it can't be made.
bool build(const SettingsMap& settings, const QByteArray& masterKey, QByteArray& file);
// The settings of a whole file; false (logged) when it is malformed or does not decrypt.
bool parse(const QByteArray& file, const QByteArray& masterKey, SettingsMap& settings);

} // namespace SealedSettingsFile
} // namespace JuxAuth
