#include "auth/storage/UserKeySeal.h"

#include "auth/storage/JuxAesGcm.h"
#include "auth/storage/SecureStorageTypes.h"
#include "utils/JuxLocalSecret.h"

namespace JuxAuth {
namespace UserKeySeal {

bool seal(const QByteArray& plaintext, const QByteArray& key, const QByteArray& associatedData, QByteArray& blob)
{
    blob.clear();
    JuxAesGcm::EncryptedData sealed;
    if (!JuxAesGcm::JuxAesGcmEncrypt(plaintext, key, associatedData, sealed)) {
        return false;
    }
    blob = sealed.nonce + sealed.ciphertext + sealed.tag;
    return true;
}

bool open(const QByteArray& blob, const QByteArray& key, const QByteArray& associatedData, QByteArray& plaintext)
{
    WipeBytes(plaintext);
    if (blob.size() < kOverhead) {
        return false;
    }
    JuxAesGcm::EncryptedData sealed;
    sealed.nonce = blob.left(JuxAesGcm::kNonceSize);
    sealed.ciphertext = blob.mid(JuxAesGcm::kNonceSize, blob.size() - kOverhead);
    sealed.tag = blob.right(JuxAesGcm::kTagSize);
    return JuxAesGcm::JuxAesGcmDecrypt(sealed, key, associatedData, plaintext);
}

QByteArray localUserKey()
{
    QByteArray secret = JuxLocalSecret::loadOrCreate(JuxLocalSecret::defaultPath());
    QByteArray key = JuxLocalSecret::deriveKey(secret);
    WipeBytes(secret);
    return key;
}

} // namespace UserKeySeal
} // namespace JuxAuth
