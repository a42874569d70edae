#include "auth/storage/LoginDataKeys.h"

#include "auth/storage/JuxAesGcm.h"
#include "auth/storage/UserKeySeal.h"

namespace JuxAuth {

using KeySource = LoginDataFile::KeySource;
using UnlockPolicy = JuxSystemSecureKeyStore::UnlockPolicy;

const QString& LoginDataKeys::keyName()
{
    static const QString name = QStringLiteral("VelmoLoginDataKey");
    return name;
}

LoginDataKeys::LoginDataKeys()
    : LoginDataKeys([](UnlockPolicy policy) { return JuxSystemSecureKeyStore::create(policy); },
                    UserKeySeal::localUserKey)
{
}

LoginDataKeys::LoginDataKeys(StoreFactory stores, LocalKeySource localKey)
    : m_stores(std::move(stores)), m_localKeySource(std::move(localKey))
{
}

LoginDataKeys::~LoginDataKeys()
{
    WipeBytes(m_keyRingKey);
    WipeBytes(m_localKey);
}

LoginDataKeys::Lookup LoginDataKeys::keyRingKey(bool mayUnlock, QByteArray& key)
{
    if (m_keyRingKey.size() == kMasterKeySize) {
        key = m_keyRingKey;
        return Lookup::Found;
    }
    // One unanswered call is enough for this instance, unless a sign-in may unlock.
    if (m_keyRingUnreachable && !mayUnlock) {
        return Lookup::Unreachable;
    }
    KeyStorePtr store = m_stores(mayUnlock ? UnlockPolicy::MayAsk : UnlockPolicy::Never);
    SecureKeyStoreResult stored = store ? store->read(keyName()) : SecureKeyStoreResult{SecureKeyStoreStatus::Unavailable, {}};
    if (stored.status == SecureKeyStoreStatus::Ok && stored.data.size() == kMasterKeySize) {
        m_keyRingUnreachable = false;
        m_keyRingKey = stored.data;
        key = m_keyRingKey;
        return Lookup::Found;
    }
    WipeBytes(stored.data);
    if (stored.status == SecureKeyStoreStatus::Ok || stored.status == SecureKeyStoreStatus::NotFound) {
        m_keyRingUnreachable = false;
        return Lookup::Missing;
    }
    m_keyRingUnreachable = true;
    return Lookup::Unreachable;
}

bool LoginDataKeys::createKeyRingKey(bool mayUnlock)
{
    QByteArray fresh;
    if (!JuxAesGcm::JuxGenerateSecureRandom(kMasterKeySize, fresh)) {
        return false;
    }
    KeyStorePtr store = m_stores(mayUnlock ? UnlockPolicy::MayAsk : UnlockPolicy::Never);
    const bool written = store && store->write(keyName(), fresh) == SecureKeyStoreStatus::Ok;
    WipeBytes(fresh);
    if (!written) {
        qWarning("[LoginDataKeys::createKeyRingKey] Cannot store the login data key in the key ring");
        return false;
    }
    // What the key ring holds now, should another process have written at the same time.
    SecureKeyStoreResult back = store->read(keyName());
    if (back.status != SecureKeyStoreStatus::Ok || back.data.size() != kMasterKeySize) {
        WipeBytes(back.data);
        qWarning("[LoginDataKeys::createKeyRingKey] Cannot verify the login data key");
        return false;
    }
    m_keyRingKey = back.data;
    return true;
}

LoginDataKeys::Lookup LoginDataKeys::keyFor(KeySource source, bool mayUnlock, QByteArray& key)
{
    key.clear();
    if (source == KeySource::KeyRing) {
        return keyRingKey(mayUnlock, key);
    }
    if (m_localKey.size() != kMasterKeySize) {
        m_localKey = m_localKeySource();
    }
    if (m_localKey.size() != kMasterKeySize) {
        m_localKey.clear();
        return Lookup::Unreachable;
    }
    key = m_localKey;
    return Lookup::Found;
}

bool LoginDataKeys::sealingKey(bool mayUnlock, KeySource& source, QByteArray& key)
{
    const Lookup ring = keyRingKey(mayUnlock, key);
    if (ring == Lookup::Found || (ring == Lookup::Missing && createKeyRingKey(mayUnlock))) {
        source = KeySource::KeyRing;
        key = m_keyRingKey;
        return true;
    }
    source = KeySource::LocalKey;
    return keyFor(KeySource::LocalKey, mayUnlock, key) == Lookup::Found;
}

} // namespace JuxAuth
