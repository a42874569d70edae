#include "auth/storage/JuxSystemSecureKeyStore.h"

#include "platform/kits/OnDemandLibrary.h"

namespace JuxAuth {

namespace {

// Where the Secret Service's library is missing: the callers fall back as for a desktop without
// a key ring.
class UnavailableKeyStore : public JuxSystemSecureKeyStore
{
public:
    SecureKeyStoreResult read(const QString&) override { return {SecureKeyStoreStatus::Unavailable, {}}; }
    SecureKeyStoreStatus write(const QString&, const QByteArray&) override
    {
        return SecureKeyStoreStatus::Unavailable;
    }
    SecureKeyStoreStatus remove(const QString&) override { return SecureKeyStoreStatus::Unavailable; }
};

} // namespace

std::unique_ptr<JuxSystemSecureKeyStore> JuxSystemSecureKeyStore::create(UnlockPolicy policy, int timeoutMs)
{
    // libsecret brings GIO and D-Bus code that only a session's key needs: loaded with the first store.
    using Create = JuxSystemSecureKeyStore* (*)(int, int);
    static const auto make =
        reinterpret_cast<Create>(OnDemandLibrary::resolve("VelmoSecretService", "velmoSecretServiceKeyStore"));
    if (!make) {
        return std::make_unique<UnavailableKeyStore>();
    }
    return std::unique_ptr<JuxSystemSecureKeyStore>(make(int(policy), timeoutMs));
}

} // namespace JuxAuth
