#pragma once

#include "auth/storage/JuxSystemSecureKeyStore.h"
#include "auth/storage/LoginDataKeys.h"
#include "auth/JuxAuthGlobal.h"
#include "auth/storage/SecureStorageTypes.h"

#include <memory>

namespace JuxAuth {

// The store that holds the login data: a small map kept in memory and written, on every
// change, to the sealed login data file (base path + ".bin3"). Older files (".bin2", ".bin",
// the INI file) are converted into it once, at construction, and removed after a verified
// conversion. A file whose key is out of reach now is kept and tried again, never replaced.
class JUXAUTH_EXPORT JuxMachineDpapiStorage
{
public:
    enum class LoadResult
    {
        Loaded = 0,
        ReadFailed = 1,
        Invalid = 2,
    };

    JuxMachineDpapiStorage(const QString& basePath, KeyStorePtr keyStore, const QString& keyName);
    JuxMachineDpapiStorage(const QString& basePath, KeyStorePtr keyStore, const QString& keyName,
                           std::unique_ptr<LoginDataKeys> keys);
    ~JuxMachineDpapiStorage();
    JuxMachineDpapiStorage(const JuxMachineDpapiStorage&) = delete;
    JuxMachineDpapiStorage& operator=(const JuxMachineDpapiStorage&) = delete;

    bool isReady() const { return m_ready; }
    SecureStorageError lastError() const { return m_lastError; }
    QString read(const QString& key) const;
    bool contains(const QString& key) const;
    bool writeValues(const SettingsMap& entries, bool replaceUnavailable);
    void remove(const QString& key);
    // One write without `keys`; when it can't be made, the login data files are deleted so
    // the removed values can't come back. False only when that fails too.
    bool removeValues(const QStringList& keys);

private:
    void initialize();
    LoadResult loadSettings(SettingsMap& settings, bool mayUnlock);
    bool saveSettings(const SettingsMap& settings, bool mayUnlock);
    bool migrateLegacy();
    void cleanupLegacy();
    bool discardFiles();
    // The older files, in the order they are removed.
    QStringList legacyPaths() const;

    QString m_basePath;
    QString m_filePath;
    QString m_keyName;
    KeyStorePtr m_keyStore;
    SettingsMap m_settings;
    bool m_ready = false;
    SecureStorageError m_lastError = SecureStorageError::None;
    std::unique_ptr<LoginDataKeys> m_keys;
};

} // namespace JuxAuth
