#pragma once

#include "auth/storage/JuxSystemSecureKeyStore.h"

namespace JuxAuth {

// The primary store first; while it can't be used, a key file sealed with the per-user local
// key. Made by CreateFallbackSecureKeyStore.
class JuxFallbackSecureKeyStore : public JuxSystemSecureKeyStore
{
public:
    JuxFallbackSecureKeyStore(KeyStorePtr primary, const QString& fallbackFilePath, bool preserveOnFailure);

    SecureKeyStoreResult read(const QString& name) override;
    SecureKeyStoreStatus write(const QString& name, const QByteArray& data) override;
    SecureKeyStoreStatus remove(const QString& name) override;

private:
    SecureKeyStoreResult readFallback(const QString& name);
    SecureKeyStoreResult rejectFallbackFile();
    SecureKeyStoreStatus writeFallback(const QString& name, const QByteArray& key);
    SecureKeyStoreStatus removeFallback();
    void promoteFallback(const QString& name, const QByteArray& key);
    SecureKeyStoreResult readPrimary(const QString& name);

    KeyStorePtr m_primary;
    QString m_fallbackFilePath;
    bool m_preserveOnFailure;
};

} // namespace JuxAuth
