#include "auth/storage/JuxAesGcm.h"

#include "auth/storage/SecureStorageTypes.h"

#include <QtGlobal>

#include <nettle/gcm.h>
#include <nettle/memops.h>

#include <cerrno>
#include <sys/random.h>

namespace JuxAuth {
namespace JuxAesGcm {

namespace {

const uint8_t* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

uint8_t* bytesOf(QByteArray& bytes)
{
    return reinterpret_cast<uint8_t*>(bytes.data());
}

// From the kernel's source, which blocks only until it was first seeded.
bool fillRandom(QByteArray& out, int count)
{
    out.resize(count);
    int done = 0;
    while (done < count) {
        const ssize_t n = getrandom(out.data() + done, size_t(count - done), 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            out.clear();
            qWarning("[JuxAesGcm::fillRandom] getrandom failed");
            return false;
        }
        done += int(n);
    }
    return true;
}

void startCipher(gcm_aes256_ctx* context, const QByteArray& key, const QByteArray& nonce,
                 const QByteArray& associatedData)
{
    gcm_aes256_set_key(context, bytesOf(key));
    gcm_aes256_set_iv(context, size_t(nonce.size()), bytesOf(nonce));
    if (!associatedData.isEmpty()) {
        gcm_aes256_update(context, size_t(associatedData.size()), bytesOf(associatedData));
    }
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
    gcm_aes256_ctx context;
    startCipher(&context, key, out.nonce, associatedData);
    QByteArray ciphertext(plaintext.size(), Qt::Uninitialized);
    if (!plaintext.isEmpty()) {
        gcm_aes256_encrypt(&context, size_t(plaintext.size()), bytesOf(ciphertext), bytesOf(plaintext));
    }
    QByteArray tag(kTagSize, Qt::Uninitialized);
    gcm_aes256_digest(&context, size_t(kTagSize), bytesOf(tag));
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
    gcm_aes256_ctx context;
    startCipher(&context, key, data.nonce, associatedData);
    QByteArray out(data.ciphertext.size(), Qt::Uninitialized);
    if (!data.ciphertext.isEmpty()) {
        gcm_aes256_decrypt(&context, size_t(data.ciphertext.size()), bytesOf(out), bytesOf(data.ciphertext));
    }
    QByteArray tag(kTagSize, Qt::Uninitialized);
    gcm_aes256_digest(&context, size_t(kTagSize), bytesOf(tag));
    if (!memeql_sec(bytesOf(tag), bytesOf(data.tag), size_t(kTagSize))) {
        WipeBytes(out);
        qWarning("[JuxAesGcm::JuxAesGcmDecrypt] Authentication failed");
        return false;
    }
    plaintext = out;
    return true;
}

} // namespace JuxAesGcm
} // namespace JuxAuth
