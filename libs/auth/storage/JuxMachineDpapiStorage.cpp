#include "auth/storage/JuxMachineDpapiStorage.h"

#include "auth/storage/JuxSecureStorageStrategy2.h"
#include "auth/storage/LoginDataFile.h"
#include "auth/storage/StorageFiles.h"
#include "utils/LogSafe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace JuxAuth {

JuxMachineDpapiStorage::JuxMachineDpapiStorage(const QString& basePath, KeyStorePtr keyStore, const QString& keyName)
    : JuxMachineDpapiStorage(basePath, std::move(keyStore), keyName, std::make_unique<LoginDataKeys>())
{
}

JuxMachineDpapiStorage::JuxMachineDpapiStorage(const QString& basePath, KeyStorePtr keyStore, const QString& keyName,
                                               std::unique_ptr<LoginDataKeys> keys)
    : m_basePath(basePath),
      m_filePath(basePath + QStringLiteral(".bin3")),
      m_keyName(keyName),
      m_keyStore(std::move(keyStore)),
      m_keys(std::move(keys))
{
    initialize();
}

JuxMachineDpapiStorage::~JuxMachineDpapiStorage() = default;

QString JuxMachineDpapiStorage::read(const QString& key) const
{
    return m_ready ? m_settings.value(key) : QString();
}

bool JuxMachineDpapiStorage::contains(const QString& key) const
{
    return m_ready && m_settings.contains(key);
}

void JuxMachineDpapiStorage::initialize()
{
    if (QFileInfo::exists(m_filePath)) {
        SettingsMap loaded;
        switch (loadSettings(loaded, false)) {
        case LoadResult::Loaded:
            m_settings = loaded;
            m_ready = true;
            cleanupLegacy();
            return;
        case LoadResult::ReadFailed:
            m_lastError = SecureStorageError::StorageReadFailed;
            return;
        case LoadResult::Invalid:
            m_lastError = SecureStorageError::StorageCorrupted;
            return;
        }
    }
    const bool legacy = QFileInfo::exists(m_basePath + QStringLiteral(".bin2")) ||
                        QFileInfo::exists(m_basePath + QStringLiteral(".bin")) || QFileInfo::exists(m_basePath);
    if (legacy && !migrateLegacy()) {
        return;
    }
    m_ready = true;
}

JuxMachineDpapiStorage::LoadResult JuxMachineDpapiStorage::loadSettings(SettingsMap& settings, bool mayUnlock)
{
    settings.clear();
    QByteArray bytes;
    switch (StorageFiles::readBounded(m_filePath, 1, kMaxStorageFileSize, bytes)) {
    case StorageFiles::ReadResult::Missing:
    case StorageFiles::ReadResult::OpenFailed:
        qWarning("[JuxMachineDpapiStorage::loadSettings] Cannot open login data: %s", qUtf8Printable(describePathForLog(m_filePath)));
        return LoadResult::ReadFailed;
    case StorageFiles::ReadResult::BadSize:
        return LoadResult::Invalid;
    case StorageFiles::ReadResult::ReadFailed:
        return LoadResult::ReadFailed;
    case StorageFiles::ReadResult::Read:
        break;
    }
    LoginDataFile::KeySource source;
    if (!LoginDataFile::readSource(bytes, source)) {
        qWarning("[JuxMachineDpapiStorage::loadSettings] Login data has no valid header");
        return LoadResult::Invalid;
    }
    QByteArray key;
    switch (m_keys->keyFor(source, mayUnlock, key)) {
    case LoginDataKeys::Lookup::Unreachable:
        qWarning("[JuxMachineDpapiStorage::loadSettings] Key of the login data is out of reach: source=%d",
                 int(source));
        return LoadResult::ReadFailed;
    case LoginDataKeys::Lookup::Missing:
        qWarning("[JuxMachineDpapiStorage::loadSettings] Key of the login data is gone: source=%d",
                 int(source));
        return LoadResult::Invalid;
    case LoginDataKeys::Lookup::Found:
        break;
    }
    QByteArray json;
    const bool opened = LoginDataFile::open(bytes, key, json);
    key.clear();
    if (!opened) {
        qWarning("[JuxMachineDpapiStorage::loadSettings] Login data does not decrypt");
        return LoadResult::Invalid;
    }
    const bool decoded = LoginDataFile::decodeSettings(json, settings);
    WipeBytes(json);
    return decoded ? LoadResult::Loaded : LoadResult::Invalid;
}

bool JuxMachineDpapiStorage::saveSettings(const SettingsMap& settings, bool mayUnlock)
{
    if (!ValidateSettings(settings)) {
        qWarning("[JuxMachineDpapiStorage::saveSettings] Invalid login data");
        return false;
    }
    QByteArray json = LoginDataFile::encodeSettings(settings);
    if (json.size() > kMaxStorageFileSize) {
        WipeBytes(json);
        return false;
    }
    LoginDataFile::KeySource source;
    QByteArray key;
    QByteArray file;
    const bool sealed = m_keys->sealingKey(mayUnlock, source, key) && LoginDataFile::seal(json, source, key, file);
    key.clear();
    WipeBytes(json);
    if (!sealed) {
        qWarning("[JuxMachineDpapiStorage::saveSettings] Cannot seal login data");
        return false;
    }
    switch (StorageFiles::writeAtomically(m_filePath, file)) {
    case StorageFiles::WriteResult::Written:
        return true;
    case StorageFiles::WriteResult::FolderFailed:
        qWarning("[JuxMachineDpapiStorage::saveSettings] Cannot create login data directory: %s",
                 qUtf8Printable(describePathForLog(QFileInfo(m_filePath).absolutePath())));
        return false;
    case StorageFiles::WriteResult::OpenFailed:
    case StorageFiles::WriteResult::PermissionsFailed:
        qWarning("[JuxMachineDpapiStorage::saveSettings] Cannot open login data: %s", qUtf8Printable(describePathForLog(m_filePath)));
        return false;
    default:
        qWarning("[JuxMachineDpapiStorage::saveSettings] Cannot commit login data: %s", qUtf8Printable(describePathForLog(m_filePath)));
        return false;
    }
}

bool JuxMachineDpapiStorage::writeValues(const SettingsMap& entries, bool replaceUnavailable)
{
    if (!m_ready && !replaceUnavailable) {
        qWarning("[JuxMachineDpapiStorage::writeValues] Login data is unavailable");
        return false;
    }
    if (!m_ready && m_lastError == SecureStorageError::StorageReadFailed && QFileInfo::exists(m_filePath)) {
        // A sign-in may unlock the key ring; a file still out of reach is never replaced.
        SettingsMap loaded;
        const LoadResult retried = loadSettings(loaded, true);
        if (retried == LoadResult::ReadFailed) {
            qWarning("[JuxMachineDpapiStorage::writeValues] Login data is out of reach; keeping it");
            return false;
        }
        if (retried == LoadResult::Loaded) {
            m_settings = loaded;
            m_ready = true;
        }
    }
    SettingsMap merged = m_ready ? m_settings : SettingsMap();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        merged.insert(it.key(), it.value());
    }
    if (!saveSettings(merged, replaceUnavailable)) {
        m_lastError = SecureStorageError::StorageWriteFailed;
        return false;
    }
    m_settings = merged;
    m_ready = true;
    m_lastError = SecureStorageError::None;
    if (replaceUnavailable) {
        cleanupLegacy();
    }
    return true;
}

void JuxMachineDpapiStorage::remove(const QString& key)
{
    if (!m_ready) {
        qWarning("[JuxMachineDpapiStorage::remove] Login data is unavailable");
        return;
    }
    SettingsMap changed = m_settings;
    changed.remove(key);
    if (!saveSettings(changed, false)) {
        m_lastError = SecureStorageError::StorageWriteFailed;
        return;
    }
    m_settings = changed;
    m_lastError = SecureStorageError::None;
}

bool JuxMachineDpapiStorage::removeValues(const QStringList& keys)
{
    SettingsMap changed = m_settings;
    for (const QString& key : keys) {
        changed.remove(key);
    }
    if (m_ready) {
        if (saveSettings(changed, false)) {
            m_settings = changed;
            m_lastError = SecureStorageError::None;
            return true;
        }
        m_lastError = SecureStorageError::StorageWriteFailed;
    } else {
        qWarning("[JuxMachineDpapiStorage::removeValues] Login data is unavailable");
    }
    // The files hold only the session: without them the removed values can't come back.
    if (!discardFiles()) {
        qWarning("[JuxMachineDpapiStorage::removeValues] Cannot remove login data files");
        return false;
    }
    qWarning("[JuxMachineDpapiStorage::removeValues] Login data could not be rewritten; its files were removed");
    m_settings = m_ready ? changed : SettingsMap();
    m_ready = true;
    return true;
}

bool JuxMachineDpapiStorage::discardFiles()
{
    return StorageFiles::removeFiles(QStringList{m_filePath} + legacyPaths(),
                                     "[JuxMachineDpapiStorage::discardFiles] Cannot remove login data:");
}

bool JuxMachineDpapiStorage::migrateLegacy()
{
    SettingsMap collected;
    if (QFileInfo::exists(m_basePath + QStringLiteral(".bin2"))) {
        if (!m_keyStore) {
            const QString fallbackFile =
                QFileInfo(m_basePath).absoluteDir().filePath(QStringLiteral(".VelmoSecureStorageKey.bin"));
            m_keyStore = CreateFallbackSecureKeyStore(JuxSystemSecureKeyStore::create(), fallbackFile, true);
        }
        SecureStorageError error = SecureStorageError::None;
        {
            JuxSecureStorageStrategy2 sealed(m_basePath, std::move(m_keyStore), m_keyName, true, false);
            if (!sealed.isReady()) {
                error = sealed.lastError();
            } else {
                for (const QString& key : SessionKeyNames()) {
                    if (sealed.contains(key)) {
                        collected.insert(key, sealed.read(key));
                    }
                }
            }
        }
        if (error != SecureStorageError::None) {
            m_lastError = error;
            qWarning("[JuxMachineDpapiStorage::migrateLegacy] Legacy storage is unavailable: %d", errorNumber(error));
            return false;
        }
    } else {
        LegacyLoadStatus status;
        {
            JuxSecureStorageStrategy2 legacy(m_basePath, nullptr, m_keyName, true, true);
            status = legacy.loadLegacySettings(collected);
        }
        if (status != LegacyLoadStatus::Loaded) {
            m_lastError = status == LegacyLoadStatus::ReadFailed ? SecureStorageError::StorageReadFailed
                                                                 : SecureStorageError::StorageCorrupted;
            qWarning("[JuxMachineDpapiStorage::migrateLegacy] Cannot read legacy login data: %d",
                     errorNumber(m_lastError));
            return false;
        }
    }
    if (!saveSettings(collected, false)) {
        m_lastError = SecureStorageError::StorageWriteFailed;
        return false;
    }
    SettingsMap verified;
    if (loadSettings(verified, false) != LoadResult::Loaded || verified != collected) {
        m_lastError = SecureStorageError::MigrationFailed;
        qWarning("[JuxMachineDpapiStorage::migrateLegacy] Migration verification failed");
        return false;
    }
    m_settings = collected;
    cleanupLegacy();
    qInfo("[JuxMachineDpapiStorage::migrateLegacy] Login data migrated to machine DPAPI");
    return true;
}

void JuxMachineDpapiStorage::cleanupLegacy()
{
    StorageFiles::removeFiles(legacyPaths(), "[JuxMachineDpapiStorage::cleanupLegacy] Cannot remove legacy login data:");
}

QStringList JuxMachineDpapiStorage::legacyPaths() const
{
    return {m_basePath + QStringLiteral(".bin2"), m_basePath + QStringLiteral(".bin"), m_basePath,
            m_basePath + QStringLiteral(".bin2.migrating")};
}

} // namespace JuxAuth
