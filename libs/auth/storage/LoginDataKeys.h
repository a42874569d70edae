#pragma once

#include "auth/storage/JuxSystemSecureKeyStore.h"
#include "auth/storage/LoginDataFile.h"

#include <functional>

namespace JuxAuth {

// The keys of the login data file: a 32-byte key in the Secret Service, or the per-user local
// key when there is none. Each key is read once per instance and wiped when it ends.
class LoginDataKeys
{
public:
    using StoreFactory = std::function<KeyStorePtr(JuxSystemSecureKeyStore::UnlockPolicy)>;
    using LocalKeySource = std::function<QByteArray()>;

    enum class Lookup
    {
        Found,
        Missing,     // the store answered: no such key (or a damaged one)
        Unreachable, // the store could not answer now
    };

    static const QString& keyName();

    LoginDataKeys();
    LoginDataKeys(StoreFactory stores, LocalKeySource localKey);
    ~LoginDataKeys();
    LoginDataKeys(const LoginDataKeys&) = delete;
    LoginDataKeys& operator=(const LoginDataKeys&) = delete;

    Lookup keyFor(LoginDataFile::KeySource source, bool mayUnlock, QByteArray& key);
    // The key a write seals with: the key ring's (made there when missing), else the local one.
    bool sealingKey(bool mayUnlock, LoginDataFile::KeySource& source, QByteArray& key);

private:
    Lookup keyRingKey(bool mayUnlock, QByteArray& key);
    bool createKeyRingKey(bool mayUnlock);

    StoreFactory m_stores;
    LocalKeySource m_localKeySource;
    QByteArray m_keyRingKey;
    QByteArray m_localKey;
    bool m_keyRingUnreachable = false;
};

} // namespace JuxAuth
