#include "auth/storage/JuxSecureStorageStrategy2.h"

#include "auth/storage/JuxAesGcm.h"
#include "auth/storage/JuxMachineDpapiStorage.h"
#include "auth/storage/SealedSettingsFile.h"
#include "auth/storage/StorageFiles.h"
#include "utils/LogSafe.h"

#include <QFileInfo>
#include <QFile>

namespace JuxAuth {

namespace {

const QString kDefaultKeyName = QStringLiteral("VelmoSecureStorageKey");

} // namespace

JuxSecureStorageStrategy2::JuxSecureStorageStrategy2(const QString& path)
    : m_delegate(std::make_unique<JuxMachineDpapiStorage>(path, nullptr, kDefaultKeyName))
{
}

JuxSecureStorageStrategy2::JuxSecureStorageStrategy2(const QString& path, KeyStorePtr keyStore, const QString& keyName)
    : JuxSecureStorageStrategy2(path, std::move(keyStore), keyName, false, false)
{
}

JuxSecureStorageStrategy2::JuxSecureStorageStrategy2(const QString& path, KeyStorePtr keyStore,
                                                     const QString& keyName, bool preserveOnFailure,
                                                     bool skipInitialization)
    : m_basePath(path),
      m_legacyBinPath(path + QStringLiteral(".bin")),
      m_sealedPath(path + QStringLiteral(".bin2")),
      m_migrationPath(path + QStringLiteral(".bin2.migrating")),
      m_keyName(keyName),
      m_keyStore(std::move(keyStore)),
      m_preserveOnFailure(preserveOnFailure)
{
    if (!skipInitialization) {
        initialize();
    }
}

JuxSecureStorageStrategy2::~JuxSecureStorageStrategy2()
{
    WipeBytes(m_masterKey);
}

SecureStorageError JuxSecureStorageStrategy2::mapSystemStoreError(SecureKeyStoreStatus status)
{
    switch (status) {
    case SecureKeyStoreStatus::AccessDenied:
        return SecureStorageError::KeyStoreAccessDenied;
    case SecureKeyStoreStatus::Unavailable:
        return SecureStorageError::KeyStoreUnavailable;
    case SecureKeyStoreStatus::WriteFailed:
    case SecureKeyStoreStatus::RemoveFailed:
        return SecureStorageError::KeyStoreWriteFailed;
    default:
        return SecureStorageError::KeyStoreFailure;
    }
}

QString JuxSecureStorageStrategy2::read(const QString& key) const
{
    if (m_delegate) {
        return m_delegate->read(key);
    }
    return m_ready ? m_settings.value(key) : QString();
}

bool JuxSecureStorageStrategy2::contains(const QString& key) const
{
    if (m_delegate) {
        return m_delegate->contains(key);
    }
    return m_ready && m_settings.contains(key);
}

void JuxSecureStorageStrategy2::write(const QString& key, const QString& value)
{
    writeValues({{key, value}}, false);
}

bool JuxSecureStorageStrategy2::isReady() const
{
    return m_delegate ? m_delegate->isReady() : m_ready;
}

SecureStorageError JuxSecureStorageStrategy2::lastError() const
{
    return m_delegate ? m_delegate->lastError() : m_lastError;
}

bool JuxSecureStorageStrategy2::readyForChange(const char* operation)
{
    if (m_ready) {
        return true;
    }
    // Starting empty here would overwrite data that is only out of reach for now.
    if (!m_preserveOnFailure) {
        initialize();
    }
    if (!m_ready) {
        qWarning("[JuxSecureStorageStrategy2::%s] Storage is unavailable", operation);
    }
    return m_ready;
}

bool JuxSecureStorageStrategy2::commitChange(const SettingsMap& changed, const char* failureMessage)
{
    const SettingsMap previous = m_settings;
    m_settings = changed;
    if (persistCurrentSettings()) {
        return true;
    }
    m_settings = previous;
    qWarning("%s", failureMessage);
    return false;
}

bool JuxSecureStorageStrategy2::writeValues(const SettingsMap& entries, bool replaceUnavailable)
{
    if (m_delegate) {
        return m_delegate->writeValues(entries, replaceUnavailable);
    }
    if (!readyForChange("writeValues")) {
        return false;
    }
    SettingsMap merged = m_settings;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!ValidSettingsEntry(it.key(), it.value())) {
            m_lastError = SecureStorageError::StorageWriteFailed;
            qWarning("[JuxSecureStorageStrategy2::writeValues] Invalid settings entry");
            return false;
        }
        merged.insert(it.key(), it.value());
    }
    if (merged.size() > kMaxSettingsEntries) {
        m_lastError = SecureStorageError::StorageWriteFailed;
        qWarning("[JuxSecureStorageStrategy2::writeValues] Invalid settings entry");
        return false;
    }
    return commitChange(merged, "[JuxSecureStorageStrategy2::writeValues] Data was not persisted");
}

void JuxSecureStorageStrategy2::remove(const QString& key)
{
    if (m_delegate) {
        m_delegate->remove(key);
        return;
    }
    removeValues({key});
}

bool JuxSecureStorageStrategy2::removeValues(const QStringList& keys)
{
    if (m_delegate) {
        return m_delegate->removeValues(keys);
    }
    if (!readyForChange("remove")) {
        return false;
    }
    SettingsMap changed = m_settings;
    for (const QString& key : keys) {
        changed.remove(key);
    }
    return commitChange(changed, "[JuxSecureStorageStrategy2::remove] Removal was not persisted");
}

void JuxSecureStorageStrategy2::initialize()
{
    m_ready = false;
    if (!m_keyStore) {
        qWarning("[JuxSecureStorageStrategy2::initialize] System secure key store is unavailable");
        m_lastError = SecureStorageError::KeyStoreUnavailable;
        return;
    }
    bool replacedExisting = false;
    if (!initializeMasterKey(replacedExisting)) {
        return; // its reason is the last error; nothing on disk is touched
    }
    if (replacedExisting) {
        if (m_preserveOnFailure) {
            qWarning("[JuxSecureStorageStrategy2::initialize] Master key is unavailable; preserving login data");
            m_lastError = SecureStorageError::MasterKeyUnavailable;
            return;
        }
        qWarning("[JuxSecureStorageStrategy2::initialize] Master key was lost; resetting login data");
        resetToEmpty(SecureStorageError::MasterKeyUnavailable);
        return;
    }
    if (QFileInfo::exists(m_sealedPath)) {
        SettingsMap loaded;
        switch (loadSettingsFromPath(m_sealedPath, loaded)) {
        case FileLoadStatus::Loaded:
            m_settings = loaded;
            m_ready = true;
            m_lastError = cleanupLegacyFiles() ? SecureStorageError::None : SecureStorageError::LegacyCleanupFailed;
            return;
        case FileLoadStatus::ReadFailed:
            // Unreadable now is not lost: kept for the next try.
            qWarning("[JuxSecureStorageStrategy2::initialize] Cannot read secure storage file: %s",
                     qUtf8Printable(describePathForLog(m_sealedPath)));
            m_lastError = SecureStorageError::StorageReadFailed;
            return;
        case FileLoadStatus::Invalid:
            if (m_preserveOnFailure) {
                qWarning("[JuxSecureStorageStrategy2::initialize] Cannot decrypt storage; preserving login data");
                m_lastError = SecureStorageError::StorageCorrupted;
                return;
            }
            qWarning("[JuxSecureStorageStrategy2::initialize] Secure storage file is corrupted; resetting login data");
            resetToEmpty(SecureStorageError::StorageCorrupted);
            return;
        }
    }
    if (!QFileInfo::exists(m_legacyBinPath) && !QFileInfo::exists(m_basePath)) {
        bool removed = true;
        if (QFileInfo::exists(m_migrationPath) && !QFile::remove(m_migrationPath)) {
            qWarning("[JuxSecureStorageStrategy2::initialize] Cannot remove stale migration file: %s",
                     qUtf8Printable(describePathForLog(m_migrationPath)));
            removed = false;
        }
        m_ready = true;
        m_lastError = removed ? SecureStorageError::None : SecureStorageError::LegacyCleanupFailed;
        return;
    }
    if (!migrateLegacyStorage()) {
        qWarning("[JuxSecureStorageStrategy2::initialize] Legacy storage migration failed");
        // Only content that can never be read is given up; a failed read or write is tried again.
        if (m_lastError == SecureStorageError::StorageCorrupted) {
            qWarning("[JuxSecureStorageStrategy2::initialize] Legacy storage is corrupted; resetting login data");
            if (!m_preserveOnFailure) {
                resetToEmpty(SecureStorageError::StorageCorrupted);
            }
        }
    }
}

bool JuxSecureStorageStrategy2::initializeMasterKey(bool& replacedExisting)
{
    replacedExisting = false;
    SecureKeyStoreResult stored = m_keyStore->read(m_keyName);
    if (stored.status == SecureKeyStoreStatus::Ok && stored.data.size() == kMasterKeySize) {
        m_masterKey = stored.data;
        return true;
    }
    const bool sealedExists = QFileInfo::exists(m_sealedPath);
    if (stored.status == SecureKeyStoreStatus::Ok) {
        WipeBytes(stored.data);
        replacedExisting = sealedExists;
        qWarning("[JuxSecureStorageStrategy2::initializeMasterKey] Stored master key has an invalid size");
    } else if (stored.status != SecureKeyStoreStatus::NotFound) {
        m_lastError = mapSystemStoreError(stored.status);
        qWarning("[JuxSecureStorageStrategy2::initializeMasterKey] Cannot read master key from system storage: %d",
                 statusNumber(stored.status));
        return false;
    }
    if (sealedExists) {
        replacedExisting = true;
        if (m_preserveOnFailure) {
            m_lastError = SecureStorageError::MasterKeyUnavailable;
            return false;
        }
    }
    return generateAndStoreMasterKey();
}

bool JuxSecureStorageStrategy2::generateAndStoreMasterKey()
{
    QByteArray key;
    if (!JuxAesGcm::JuxGenerateSecureRandom(kMasterKeySize, key)) {
        m_lastError = SecureStorageError::RandomGenerationFailed;
        qWarning("[JuxSecureStorageStrategy2::generateAndStoreMasterKey] Cannot generate master key");
        return false;
    }
    const SecureKeyStoreStatus written = m_keyStore->write(m_keyName, key);
    WipeBytes(key);
    if (written != SecureKeyStoreStatus::Ok) {
        m_lastError = mapSystemStoreError(written);
        qWarning("[JuxSecureStorageStrategy2::generateAndStoreMasterKey] Cannot store master key: %d", statusNumber(written));
        return false;
    }
    SecureKeyStoreResult back = m_keyStore->read(m_keyName);
    if (back.status != SecureKeyStoreStatus::Ok || back.data.size() != kMasterKeySize) {
        m_lastError = back.status == SecureKeyStoreStatus::Ok ? SecureStorageError::KeyStoreFailure
                                                               : mapSystemStoreError(back.status);
        WipeBytes(back.data);
        qWarning("[JuxSecureStorageStrategy2::generateAndStoreMasterKey] Cannot verify stored master key");
        return false;
    }
    m_masterKey = back.data;
    return true;
}

bool JuxSecureStorageStrategy2::ensureMasterKeyForWrite()
{
    if (m_masterKey.size() == kMasterKeySize) {
        return true;
    }
    if (!m_keyStore) {
        m_lastError = SecureStorageError::KeyStoreUnavailable;
        qWarning("[JuxSecureStorageStrategy2::ensureMasterKeyForWrite] System secure key store is unavailable");
        return false;
    }
    bool replacedExisting = false;
    if (!initializeMasterKey(replacedExisting)) {
        return false;
    }
    if (replacedExisting) {
        qWarning("[JuxSecureStorageStrategy2::ensureMasterKeyForWrite] Master key was lost; replacing old login data");
    }
    return true;
}

JuxSecureStorageStrategy2::FileLoadStatus JuxSecureStorageStrategy2::loadSettingsFromPath(const QString& path,
                                                                                          SettingsMap& settings) const
{
    settings.clear();
    QByteArray bytes;
    switch (StorageFiles::readBounded(path, 1, kMaxStorageFileSize, bytes)) {
    case StorageFiles::ReadResult::Missing:
    case StorageFiles::ReadResult::OpenFailed:
        qWarning("[JuxSecureStorageStrategy2::loadSettingsFromPath] Cannot open storage file: %s",
                 qUtf8Printable(describePathForLog(path)));
        return FileLoadStatus::ReadFailed;
    case StorageFiles::ReadResult::BadSize:
        qWarning("[JuxSecureStorageStrategy2::loadSettingsFromPath] Invalid storage file size");
        return FileLoadStatus::Invalid;
    case StorageFiles::ReadResult::ReadFailed:
        qWarning("[JuxSecureStorageStrategy2::loadSettingsFromPath] Cannot read complete storage file");
        return FileLoadStatus::ReadFailed;
    case StorageFiles::ReadResult::Read:
        break;
    }
    return SealedSettingsFile::parse(bytes, m_masterKey, settings) ? FileLoadStatus::Loaded : FileLoadStatus::Invalid;
}

bool JuxSecureStorageStrategy2::saveSettingsToPath(const SettingsMap& settings, const QString& path) const
{
    QByteArray file;
    if (!SealedSettingsFile::build(settings, m_masterKey, file)) {
        return false;
    }
    const char* problem = nullptr;
    switch (StorageFiles::writeAtomically(path, file)) {
    case StorageFiles::WriteResult::Written:
        return true;
    case StorageFiles::WriteResult::FolderFailed:
        qWarning("[JuxSecureStorageStrategy2::saveSettingsToPath] Cannot create storage directory: %s",
                 qUtf8Printable(describePathForLog(QFileInfo(path).absolutePath())));
        return false;
    case StorageFiles::WriteResult::OpenFailed:
        problem = "Cannot open storage file:";
        break;
    case StorageFiles::WriteResult::PermissionsFailed:
        problem = "Cannot restrict temporary file permissions:";
        break;
    case StorageFiles::WriteResult::WriteFailed:
        problem = "Cannot write storage file:";
        break;
    case StorageFiles::WriteResult::CommitFailed:
        problem = "Cannot commit storage file:";
        break;
    }
    qWarning("[JuxSecureStorageStrategy2::saveSettingsToPath] %s %s", problem,
             qUtf8Printable(describePathForLog(path)));
    return false;
}

bool JuxSecureStorageStrategy2::persistCurrentSettings()
{
    // A failure keeps the file and the master key: the previous entries stay readable.
    if (!ensureMasterKeyForWrite()) {
        return false;
    }
    if (!saveSettingsToPath(m_settings, m_sealedPath)) {
        m_lastError = SecureStorageError::StorageWriteFailed;
        return false;
    }
    m_lastError = cleanupLegacyFiles() ? SecureStorageError::None : SecureStorageError::LegacyCleanupFailed;
    return true;
}

void JuxSecureStorageStrategy2::enterEmptyState(SecureStorageError error)
{
    m_settings.clear();
    m_ready = true;
    m_lastError = error;
}

bool JuxSecureStorageStrategy2::resetToEmpty(SecureStorageError error)
{
    enterEmptyState(error);
    if (!saveSettingsToPath(m_settings, m_sealedPath)) {
        m_lastError = SecureStorageError::StorageWriteFailed;
        qWarning("[JuxSecureStorageStrategy2::resetToEmpty] Cannot create empty secure storage");
        return false;
    }
    cleanupLegacyFiles();
    m_lastError = error;
    return true;
}

bool JuxSecureStorageStrategy2::cleanupLegacyFiles()
{
    return StorageFiles::removeFiles({m_legacyBinPath, m_basePath, m_migrationPath},
                                     "[JuxSecureStorageStrategy2::cleanupLegacyFiles] Cannot remove storage file:");
}

bool JuxSecureStorageStrategy2::migrateLegacyStorage()
{
    SettingsMap legacy;
    switch (loadLegacySettings(legacy)) {
    case LegacyLoadStatus::ReadFailed:
        m_lastError = SecureStorageError::StorageReadFailed;
        return false;
    case LegacyLoadStatus::Invalid:
        m_lastError = SecureStorageError::StorageCorrupted;
        return false;
    case LegacyLoadStatus::Loaded:
        break;
    }
    if (!saveSettingsToPath(legacy, m_migrationPath)) {
        m_lastError = SecureStorageError::StorageWriteFailed;
        return false;
    }
    SettingsMap verified;
    if (loadSettingsFromPath(m_migrationPath, verified) != FileLoadStatus::Loaded || verified != legacy) {
        qWarning("[JuxSecureStorageStrategy2::migrateLegacyStorage] Migration verification failed");
        m_lastError = SecureStorageError::MigrationFailed;
        return false;
    }
    if (QFileInfo::exists(m_sealedPath) || !QFile::rename(m_migrationPath, m_sealedPath)) {
        qWarning("[JuxSecureStorageStrategy2::migrateLegacyStorage] Cannot commit migrated storage: %s",
                 qUtf8Printable(describePathForLog(m_sealedPath)));
        m_lastError = SecureStorageError::MigrationFailed;
        return false;
    }
    m_settings = legacy;
    m_ready = true;
    if (cleanupLegacyFiles()) {
        m_lastError = SecureStorageError::None;
        qInfo("[JuxSecureStorageStrategy2::migrateLegacyStorage] Legacy secure storage migration completed");
    } else {
        m_lastError = SecureStorageError::LegacyCleanupFailed;
    }
    return true;
}

LegacyLoadStatus JuxSecureStorageStrategy2::loadLegacySettings(SettingsMap& settings) const
{
    return QFileInfo::exists(m_legacyBinPath) ? loadLegacyBin(settings) : loadLegacyIni(settings);
}

LegacyLoadStatus JuxSecureStorageStrategy2::loadLegacyBin(SettingsMap& settings) const
{
    settings.clear();
    QByteArray bytes;
    switch (StorageFiles::readBounded(m_legacyBinPath, 1, kMaxStorageFileSize, bytes)) {
    case StorageFiles::ReadResult::BadSize:
        qWarning("[JuxSecureStorageStrategy2::loadLegacyBin] Invalid legacy file size");
        return LegacyLoadStatus::Invalid;
    case StorageFiles::ReadResult::Read:
        break;
    default:
        qWarning("[JuxSecureStorageStrategy2::loadLegacyBin] Cannot read legacy storage: %s",
                 qUtf8Printable(describePathForLog(m_legacyBinPath)));
        return LegacyLoadStatus::ReadFailed;
    }
    return LegacyLoginData::parseBin(bytes, LegacyLoginData::machineKey(), settings);
}

LegacyLoadStatus JuxSecureStorageStrategy2::loadLegacyIni(SettingsMap& settings) const
{
    return LegacyLoginData::readIni(m_basePath, LegacyLoginData::machineKey(), settings);
}

} // namespace JuxAuth
