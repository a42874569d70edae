#include "auth/storage/JuxAesGcm.h"

#include "auth/storage/SecureStorageTypes.h"

#include <QtGlobal>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace JuxAuth {
namespace JuxAesGcm {

namespace {

struct ContextFree
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

bool fillRandom(QByteArray& out, int count)
{
    out.resize(count);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1) {
        out.clear();
        qWarning("[JuxAesGcm::JuxGenerateSecureRandom] RAND_bytes failed");
        return false;
    }
    return true;
}

} // namespace

bool JuxGenerateSecureRandom(int count, QByteArray& out)
{
    if (count <= 0) {
        qWarning("[JuxAesGcm::JuxGenerateSecureRandom] Invalid random byte count: %d", count);
        return false;
    }
    return fillRandom(out, count);
}

bool JuxAesGcmEncrypt(const QByteArray& plaintext, const QByteArray& key, const QByteArray& associatedData,
                      EncryptedData& out)
{
    out.nonce.clear();
    out.ciphertext.clear();
    out.tag.clear();
    if (key.size() != kKeySize) {
        qWarning("[JuxAesGcm::JuxAesGcmEncrypt] Invalid encryption parameters");
        return false;
    }
    if (!fillRandom(out.nonce, kNonceSize)) {
        return false;
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context) {
        qWarning("[JuxAesGcm::JuxAesGcmEncrypt] Cannot allocate cipher context");
        return false;
    }
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(out.nonce)) != 1) {
        qWarning("[JuxAesGcm::JuxAesGcmEncrypt] Cannot initialize AES-256-GCM");
        return false;
    }
    int length = 0;
    if (!associatedData.isEmpty() &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, bytesOf(associatedData), associatedData.size()) != 1) {
        qWarning("[JuxAesGcm::JuxAesGcmEncrypt] Cannot authenticate associated data");
        return false;
    }
    QByteArray ciphertext(plaintext.size(), Qt::Uninitialized);
    int written = 0;
    if (!plaintext.isEmpty()) {
        if (EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(ciphertext.data()), &length,
                              bytesOf(plaintext), plaintext.size()) != 1) {
            qWarning("[JuxAesGcm::JuxAesGcmEncrypt] Cannot encrypt data");
            return false;
        }
        written = length;
    }
    unsigned char tail[16];
    if (EVP_EncryptFinal_ex(context.get(), tail, &length) != 1 || written + length != plaintext.size()) {
        qWarning("[JuxAesGcm::JuxAesGcmEncrypt] Cannot finalize encryption");
        return false;
    }
    QByteArray tag(kTagSize, Qt::Uninitialized);
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) != 1) {
        qWarning("[JuxAesGcm::JuxAesGcmEncrypt] Cannot retrieve authentication tag");
        return false;
    }
    out.ciphertext = ciphertext;
    out.tag = tag;
    return true;
}

bool JuxAesGcmDecrypt(const EncryptedData& data, const QByteArray& key, const QByteArray& associatedData,
                      QByteArray& plaintext)
{
    WipeBytes(plaintext);
    if (key.size() != kKeySize || data.nonce.size() != kNonceSize || data.tag.size() != kTagSize) {
        qWarning("[JuxAesGcm::JuxAesGcmDecrypt] Invalid encrypted data parameters");
        return false;
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context) {
        qWarning("[JuxAesGcm::JuxAesGcmDecrypt] Cannot allocate cipher context");
        return false;
    }
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(data.nonce)) != 1) {
        qWarning("[JuxAesGcm::JuxAesGcmDecrypt] Cannot initialize AES-256-GCM");
        return false;
    }
    int length = 0;
    if (!associatedData.isEmpty() &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, bytesOf(associatedData), associatedData.size()) != 1) {
        qWarning("[JuxAesGcm::JuxAesGcmDecrypt] Cannot authenticate associated data");
        return false;
    }
    QByteArray out(data.ciphertext.size(), Qt::Uninitialized);
    if (!data.ciphertext.isEmpty() &&
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &length,
                          bytesOf(data.ciphertext), data.ciphertext.size()) != 1) {
        WipeBytes(out);
        qWarning("[JuxAesGcm::JuxAesGcmDecrypt] Cannot decrypt data");
        return false;
    }
    QByteArray tag = data.tag;
    unsigned char tail[16];
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), tail, &length) != 1) {
        WipeBytes(out);
        qWarning("[JuxAesGcm::JuxAesGcmDecrypt] Authentication failed");
        return false;
    }
    plaintext = out;
    return true;
}

} // namespace JuxAesGcm
} // namespace JuxAuth
