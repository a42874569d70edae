#include "auth/storage/JuxFallbackSecureKeyStore.h"

#include "auth/storage/FallbackKeyFile.h"
#include "auth/storage/StorageFiles.h"
#include "auth/storage/UserKeySeal.h"
#include "utils/LogSafe.h"

#include <QFile>
#include <QFileInfo>

namespace JuxAuth {

JuxFallbackSecureKeyStore::JuxFallbackSecureKeyStore(KeyStorePtr primary, const QString& fallbackFilePath,
                                                     bool preserveOnFailure)
    : m_primary(std::move(primary)), m_fallbackFilePath(fallbackFilePath), m_preserveOnFailure(preserveOnFailure)
{
}

SecureKeyStoreResult JuxFallbackSecureKeyStore::readPrimary(const QString& name)
{
    if (!m_primary) {
        return {SecureKeyStoreStatus::Unavailable, {}};
    }
    return m_primary->read(name);
}

SecureKeyStoreResult JuxFallbackSecureKeyStore::rejectFallbackFile()
{
    qWarning("[JuxFallbackSecureKeyStore::rejectFallbackFile] Fallback key file cannot be read");
    if (m_preserveOnFailure) {
        return {SecureKeyStoreStatus::ReadFailed, {}};
    }
    return {removeFallback() == SecureKeyStoreStatus::Ok ? SecureKeyStoreStatus::NotFound
                                                          : SecureKeyStoreStatus::ReadFailed,
            {}};
}

SecureKeyStoreResult JuxFallbackSecureKeyStore::readFallback(const QString& name)
{
    QByteArray bytes;
    const auto read = StorageFiles::readBounded(m_fallbackFilePath, 0, FallbackKeyFile::kMaxFileSize, bytes);
    if (read == StorageFiles::ReadResult::Missing) {
        return {SecureKeyStoreStatus::NotFound, {}};
    }
    if (read != StorageFiles::ReadResult::Read) {
        qWarning("[JuxFallbackSecureKeyStore::readFallback] Cannot read fallback key file: %s",
                 qUtf8Printable(describePathForLog(m_fallbackFilePath)));
        return {SecureKeyStoreStatus::ReadFailed, {}};
    }
    SecureKeyStoreResult result;
    if (!FallbackKeyFile::readKey(bytes, name, UserKeySeal::localUserKey, result.data)) {
        return rejectFallbackFile();
    }
    result.status = SecureKeyStoreStatus::Ok;
    return result;
}

SecureKeyStoreStatus JuxFallbackSecureKeyStore::writeFallback(const QString& name, const QByteArray& key)
{
    QByteArray userKey = UserKeySeal::localUserKey();
    const QByteArray bytes = FallbackKeyFile::build(name, key, userKey);
    WipeBytes(userKey);
    if (bytes.isEmpty()) {
        // Never the key in clear beside the data it opens.
        qWarning("[JuxFallbackSecureKeyStore::writeFallback] Per-user key is unavailable; not storing the key");
        return SecureKeyStoreStatus::WriteFailed;
    }
    switch (StorageFiles::writeAtomically(m_fallbackFilePath, bytes)) {
    case StorageFiles::WriteResult::Written:
        return SecureKeyStoreStatus::Ok;
    case StorageFiles::WriteResult::FolderFailed:
        qWarning("[JuxFallbackSecureKeyStore::writeFallback] Cannot create fallback key directory: %s",
                 qUtf8Printable(describePathForLog(QFileInfo(m_fallbackFilePath).absolutePath())));
        return SecureKeyStoreStatus::WriteFailed;
    case StorageFiles::WriteResult::OpenFailed:
    case StorageFiles::WriteResult::PermissionsFailed:
        qWarning("[JuxFallbackSecureKeyStore::writeFallback] Cannot open fallback key file: %s",
                 qUtf8Printable(describePathForLog(m_fallbackFilePath)));
        return SecureKeyStoreStatus::WriteFailed;
    default:
        qWarning("[JuxFallbackSecureKeyStore::writeFallback] Cannot commit fallback key file: %s",
                 qUtf8Printable(describePathForLog(m_fallbackFilePath)));
        return SecureKeyStoreStatus::WriteFailed;
    }
}

SecureKeyStoreStatus JuxFallbackSecureKeyStore::removeFallback()
{
    if (!QFileInfo::exists(m_fallbackFilePath) || QFile::remove(m_fallbackFilePath)) {
        return SecureKeyStoreStatus::Ok;
    }
    qWarning("[JuxFallbackSecureKeyStore::removeFallback] Cannot remove fallback key file: %s",
             qUtf8Printable(describePathForLog(m_fallbackFilePath)));
    return SecureKeyStoreStatus::RemoveFailed;
}

void JuxFallbackSecureKeyStore::promoteFallback(const QString& name, const QByteArray& key)
{
    const SecureKeyStoreStatus written = m_primary ? m_primary->write(name, key) : SecureKeyStoreStatus::Unavailable;
    if (written != SecureKeyStoreStatus::Ok) {
        qWarning("[JuxFallbackSecureKeyStore::promoteFallback] Continuing with fallback key storage primaryError=%d",
                 statusNumber(written));
        return;
    }
    SecureKeyStoreResult back = m_primary->read(name);
    const bool same = back.status == SecureKeyStoreStatus::Ok && back.data == key;
    WipeBytes(back.data);
    if (!same) {
        qWarning("[JuxFallbackSecureKeyStore::promoteFallback] Cannot verify promoted master key");
        return;
    }
    if (removeFallback() == SecureKeyStoreStatus::Ok) {
        qInfo("[JuxFallbackSecureKeyStore::promoteFallback] Master key moved back to system storage");
    }
}

SecureKeyStoreResult JuxFallbackSecureKeyStore::read(const QString& name)
{
    const SecureKeyStoreResult fallback = readFallback(name);
    if (fallback.status == SecureKeyStoreStatus::Ok) {
        promoteFallback(name, fallback.data);
        return fallback;
    }
    SecureKeyStoreResult primary = readPrimary(name);
    if (primary.status == SecureKeyStoreStatus::Ok || primary.status == SecureKeyStoreStatus::NotFound) {
        return primary;
    }
    if (fallback.status == SecureKeyStoreStatus::NotFound) {
        qWarning("[JuxFallbackSecureKeyStore::read] Primary key store is unavailable; preparing fallback "
                 "primaryError=%d",
                 statusNumber(primary.status));
        // The primary's own status: a locked key ring is not a lost key, so the caller must not
        // replace the key of data sealed under it.
        return primary;
    }
    return fallback;
}

SecureKeyStoreStatus JuxFallbackSecureKeyStore::write(const QString& name, const QByteArray& data)
{
    const SecureKeyStoreStatus primary = m_primary ? m_primary->write(name, data) : SecureKeyStoreStatus::Unavailable;
    if (primary == SecureKeyStoreStatus::Ok) {
        return SecureKeyStoreStatus::Ok;
    }
    const SecureKeyStoreStatus fallback = writeFallback(name, data);
    if (fallback != SecureKeyStoreStatus::Ok) {
        qWarning("[JuxFallbackSecureKeyStore::write] Primary and fallback key stores failed primaryError=%d "
                 "fallbackError=%d",
                 statusNumber(primary), statusNumber(fallback));
        return fallback;
    }
    qWarning("[JuxFallbackSecureKeyStore::write] Master key persisted in fallback storage primaryError=%d path=%s",
             statusNumber(primary), qUtf8Printable(describePathForLog(m_fallbackFilePath)));
    return SecureKeyStoreStatus::Ok;
}

SecureKeyStoreStatus JuxFallbackSecureKeyStore::remove(const QString& name)
{
    const bool hadFallback = QFileInfo::exists(m_fallbackFilePath);
    const SecureKeyStoreStatus fallback = removeFallback();
    const SecureKeyStoreStatus primary = m_primary ? m_primary->remove(name) : SecureKeyStoreStatus::Unavailable;
    if (fallback != SecureKeyStoreStatus::Ok) {
        return fallback;
    }
    if (!hadFallback || primary == SecureKeyStoreStatus::Ok) {
        return primary;
    }
    qWarning("[JuxFallbackSecureKeyStore::remove] Removed fallback key while primary store was unavailable "
             "primaryError=%d",
             statusNumber(primary));
    return SecureKeyStoreStatus::Ok;
}

KeyStorePtr CreateFallbackSecureKeyStore(KeyStorePtr primary, const QString& fallbackFilePath, bool preserveOnFailure)
{
    return std::make_unique<JuxFallbackSecureKeyStore>(std::move(primary), fallbackFilePath, preserveOnFailure);
}

} // namespace JuxAuth
