#pragma once

#include <QByteArray>

namespace JuxAuth {
namespace JuxAesGcm {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

struct EncryptedData
{
    QByteArray nonce;
    QByteArray ciphertext;
    QByteArray tag;
};

// AES-256-GCM under a 32-byte key with a fresh random 12-byte nonce; the associated data is
// authenticated, not encrypted.
bool JuxAesGcmEncrypt(const QByteArray& plaintext, const QByteArray& key, const QByteArray& associatedData,
                      EncryptedData& out);
// Fails (empty plaintext) unless key, nonce, tag and associated data all match.
bool JuxAesGcmDecrypt(const EncryptedData& data, const QByteArray& key, const QByteArray& associatedData,
                      QByteArray& plaintext);
bool JuxGenerateSecureRandom(int count, QByteArray& out);

} // namespace JuxAesGcm
} // namespace JuxAuth
