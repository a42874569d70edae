#pragma once

#include "auth/storage/JuxSystemSecureKeyStore.h"

namespace JuxAuth {

// The Secret Service (libsecret): one item of Velmo's schema per name, in the default
// collection. A library of its own (with libsecret and GIO), loaded with the first store made. Each call gives up after a time-out, so a hung key ring can't stall the caller.
class SecretServiceKeyStore : public JuxSystemSecureKeyStore
{
public:
    SecretServiceKeyStore(UnlockPolicy policy, int timeoutMs);

    SecureKeyStoreResult read(const QString& name) override;
    SecureKeyStoreStatus write(const QString& name, const QByteArray& data) override;
    SecureKeyStoreStatus remove(const QString& name) override;

    // The attribute every Velmo item carries, with the value "velmo".
    static const char* applicationAttribute();
    static const char* keyNameAttribute();

private:
    UnlockPolicy m_policy;
    int m_timeoutMs;
};

} // namespace JuxAuth
