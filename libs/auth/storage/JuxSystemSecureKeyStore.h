#pragma once

#include "auth/JuxAuthGlobal.h"
#include "auth/storage/SecureStorageTypes.h"

#include <memory>

namespace JuxAuth {

// Named secret byte strings kept by the desktop outside Velmo's files.
class JUXAUTH_EXPORT JuxSystemSecureKeyStore
{
public:
    // Whether a call may ask the user to unlock the key ring: only a sign-in does.
    enum class UnlockPolicy
    {
        Never,
        MayAsk,
    };

    JuxSystemSecureKeyStore() = default;
    JuxSystemSecureKeyStore(const JuxSystemSecureKeyStore&) = default;
    JuxSystemSecureKeyStore& operator=(const JuxSystemSecureKeyStore&) = default;
    virtual ~JuxSystemSecureKeyStore() = default;

    virtual SecureKeyStoreResult read(const QString& name) = 0;
    virtual SecureKeyStoreStatus write(const QString& name, const QByteArray& data) = 0;
    // Nothing stored under the name counts as Ok.
    virtual SecureKeyStoreStatus remove(const QString& name) = 0;

    // The desktop's Secret Service; each call gives up after `timeoutMs`. Where its library can't
    // be loaded, a store that is always unavailable.
    static constexpr int kDefaultTimeoutMs = 5000;
    static std::unique_ptr<JuxSystemSecureKeyStore> create(UnlockPolicy policy = UnlockPolicy::Never,
                                                           int timeoutMs = kDefaultTimeoutMs);
};

using KeyStorePtr = std::unique_ptr<JuxSystemSecureKeyStore>;

// Wraps `primary` and keeps the key in a file sealed with the per-user local key while the
// primary store can't be used; a later read moves it back.
JUXAUTH_EXPORT KeyStorePtr CreateFallbackSecureKeyStore(KeyStorePtr primary, const QString& fallbackFilePath,
                                         bool preserveOnFailure);

} // namespace JuxAuth
