#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace JuxAuth {

// Result of the key-store operations; the numbers appear in logs.
enum class SecureKeyStoreStatus : qint32
{
    Ok = 0,
    NotFound = 1,
    AccessDenied = 2,
    Unavailable = 3,
    ReadFailed = 4,
    WriteFailed = 5,
    RemoveFailed = 6,
};

struct SecureKeyStoreResult
{
    SecureKeyStoreStatus status = SecureKeyStoreStatus::ReadFailed;
    QByteArray data;
};

enum class SecureStorageError
{
    None = 0,
    KeyStoreUnavailable = 1,
    KeyStoreAccessDenied = 2,
    KeyStoreFailure = 3,
    KeyStoreWriteFailed = 4,
    RandomGenerationFailed = 5,
    MasterKeyUnavailable = 6,
    StorageReadFailed = 7,
    StorageCorrupted = 8,
    StorageWriteFailed = 9,
    MigrationFailed = 10,
    LegacyCleanupFailed = 11,
};

using SettingsMap = QMap<QString, QString>;

// Limits every store keeps for its entries.
constexpr int kMaxSettingsEntries = 64;
constexpr int kMaxSettingsKeyLength = 256;
constexpr int kMaxSettingsValueLength = 8388608;
constexpr qint64 kMaxStorageFileSize = 16777216;
constexpr int kMasterKeySize = 32;

// The session values, in this order, wherever a store converts older files.
const QStringList& SessionKeyNames();

// At most 64 entries, keys of 1 to 256 characters, values of at most 8388608 characters.
bool ValidateSettings(const SettingsMap& settings);
bool ValidSettingsEntry(const QString& key, const QString& value);

// Overwrites the bytes with zeros in a way the compiler keeps, then empties the array.
void WipeBytes(QByteArray& bytes);
void WipeText(QString& text);

inline int statusNumber(SecureKeyStoreStatus status)
{
    return static_cast<int>(status);
}

inline int errorNumber(SecureStorageError error)
{
    return static_cast<int>(error);
}

} // namespace JuxAuth
