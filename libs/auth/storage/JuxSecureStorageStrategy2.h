#pragma once

#include "auth/storage/JuxSystemSecureKeyStore.h"
#include "auth/storage/LegacyLoginData.h"
#include "auth/JuxAuthGlobal.h"
#include "auth/storage/SecureStorageTypes.h"

#include <memory>

namespace JuxAuth {

class JuxMachineDpapiStorage;

// The settings store the session facade opens. Path only: every operation goes to the login
// data file store (JuxMachineDpapiStorage). With a key store: the settings live in the sealed
// file (base path + ".bin2") under a master key kept in the key store, and older files are
// converted into it. Only a corrupt file or a master key that is really gone resets the store;
// a locked or absent key store or an unreadable file leaves everything as it is.
class JUXAUTH_EXPORT JuxSecureStorageStrategy2
{
public:
    enum class FileLoadStatus
    {
        Loaded = 0,
        ReadFailed = 1,
        Invalid = 2,
    };

    explicit JuxSecureStorageStrategy2(const QString& path = QStringLiteral("StorageStrategy.ini"));
    JuxSecureStorageStrategy2(const QString& path, KeyStorePtr keyStore, const QString& keyName);
    ~JuxSecureStorageStrategy2();
    JuxSecureStorageStrategy2(const JuxSecureStorageStrategy2&) = delete;
    JuxSecureStorageStrategy2& operator=(const JuxSecureStorageStrategy2&) = delete;

    QString read(const QString& key) const;
    bool contains(const QString& key) const;
    void write(const QString& key, const QString& value);
    bool writeValues(const SettingsMap& entries, bool replaceUnavailable);
    void remove(const QString& key);
    // Removes all `keys` in one write. When that write fails the session file is deleted
    // instead, so what was removed can't come back; false when neither worked.
    bool removeValues(const QStringList& keys);
    bool isReady() const;
    SecureStorageError lastError() const;

    static SecureStorageError mapSystemStoreError(SecureKeyStoreStatus status);

private:
    friend class JuxMachineDpapiStorage;

    JuxSecureStorageStrategy2(const QString& path, KeyStorePtr keyStore, const QString& keyName,
                              bool preserveOnFailure, bool skipInitialization);

    LegacyLoadStatus loadLegacySettings(SettingsMap& settings) const;
    LegacyLoadStatus loadLegacyBin(SettingsMap& settings) const;
    LegacyLoadStatus loadLegacyIni(SettingsMap& settings) const;

    void initialize();
    bool initializeMasterKey(bool& replacedExisting);
    bool generateAndStoreMasterKey();
    bool ensureMasterKeyForWrite();
    FileLoadStatus loadSettingsFromPath(const QString& path, SettingsMap& settings) const;
    bool saveSettingsToPath(const SettingsMap& settings, const QString& path) const;
    bool persistCurrentSettings();
    bool migrateLegacyStorage();
    void enterEmptyState(SecureStorageError error);
    bool resetToEmpty(SecureStorageError error);
    bool cleanupLegacyFiles();
    // A store that is not ready tries to open its files again before a change.
    bool readyForChange(const char* operation);
    bool commitChange(const SettingsMap& changed, const char* failureMessage);

    QString m_basePath;
    QString m_legacyBinPath;
    QString m_sealedPath;
    QString m_migrationPath;
    QString m_keyName;
    QByteArray m_masterKey;
    SettingsMap m_settings;
    KeyStorePtr m_keyStore;
    std::unique_ptr<JuxMachineDpapiStorage> m_delegate;
    bool m_preserveOnFailure = false;
    bool m_ready = false;
    SecureStorageError m_lastError = SecureStorageError::None;
};

} // namespace JuxAuth
