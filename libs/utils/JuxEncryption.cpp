#include "utils/JuxEncryption.h"

#include "utils/JuxLocalSecret.h"

#include <QRandomGenerator>

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <stdexcept>

namespace {

constexpr int kIvSize = 16;
constexpr int kBlock = AES_BLOCK_SIZE;

void checkParameters(const QByteArray& key, const QByteArray& iv)
{
    if (key.size() != AES256_KEY_SIZE || iv.size() != kIvSize) {
        throw std::runtime_error("wrong AES cipher parameters");
    }
}

const uint8_t* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

QString textUpToZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

const QByteArray& localKey()
{
    // Built once per process, even when the first calls race.
    static const QByteArray key =
        JuxLocalSecret::deriveKey(JuxLocalSecret::loadOrCreate(JuxLocalSecret::defaultPath()));
    return key;
}

} // namespace

QByteArray AesEncrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv)
{
    checkParameters(key, iv);
    // PKCS#7: one to sixteen bytes, each holding their count.
    const int padding = kBlock - data.size() % kBlock;
    QByteArray out = data + QByteArray(padding, char(padding));
    aes256_ctx context;
    aes256_set_encrypt_key(&context, bytesOf(key));
    QByteArray chain = iv;
    auto* bytes = reinterpret_cast<uint8_t*>(out.data());
    cbc_encrypt(&context, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt), kBlock,
                reinterpret_cast<uint8_t*>(chain.data()), size_t(out.size()), bytes, bytes);
    return out;
}

bool AesDecryptTo(const QByteArray& data, const QByteArray& key, const QByteArray& iv, QByteArray* plain)
{
    checkParameters(key, iv);
    plain->clear();
    if (data.isEmpty() || data.size() % kBlock != 0) {
        return false;
    }
    QByteArray out(data.size(), Qt::Uninitialized);
    aes256_ctx context;
    aes256_set_decrypt_key(&context, bytesOf(key));
    QByteArray chain = iv;
    cbc_decrypt(&context, reinterpret_cast<nettle_cipher_func*>(aes256_decrypt), kBlock,
                reinterpret_cast<uint8_t*>(chain.data()), size_t(data.size()),
                reinterpret_cast<uint8_t*>(out.data()), bytesOf(data));
    const int padding = uchar(out.at(out.size() - 1));
    if (padding < 1 || padding > kBlock) {
        return false;
    }
    for (int i = out.size() - padding; i < out.size(); ++i) {
        if (uchar(out.at(i)) != padding) {
            return false;
        }
    }
    out.truncate(out.size() - padding);
    *plain = out;
    return true;
}

QByteArray AesDecrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv)
{
    QByteArray plain;
    AesDecryptTo(data, key, iv, &plain);
    return plain;
}

QByteArray JuxEncrypt(const QByteArray& data, const QByteArray& key)
{
    const QByteArray iv = GenerateRandomByteArray(kIvSize);
    return AesEncrypt(data, key, iv) + iv;
}

QString JuxEncrypt(const QString& text, const QByteArray& key)
{
    return QString::fromLatin1(JuxEncrypt(text.toUtf8(), key).toBase64());
}

QByteArray JuxEncryptToBin(const QString& text, const QByteArray& key)
{
    return JuxEncrypt(text.toUtf8(), key);
}

QByteArray JuxDecrypt(const QByteArray& data, const QByteArray& key)
{
    // A value too short to hold an IV fails like a wrong IV would.
    const QByteArray iv = data.size() >= kIvSize ? data.right(kIvSize) : QByteArray();
    return AesDecrypt(data.left(qMax(0, data.size() - kIvSize)), key, iv);
}

QString JuxDecrypt(const QString& text, const QByteArray& key)
{
    return textUpToZero(JuxDecrypt(QByteArray::fromBase64(text.toUtf8()), key));
}

QByteArray LocalEncrypt(const QByteArray& data)
{
    return JuxEncrypt(data, localKey());
}

QString LocalEncrypt(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    return JuxEncrypt(text, localKey());
}

QByteArray LocalDecrypt(const QByteArray& data)
{
    return JuxDecrypt(data, localKey());
}

QString LocalDecrypt(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    return JuxDecrypt(text, localKey());
}

QByteArray GenerateRandomByteArray(int length)
{
    if (length < 0) {
        return {};
    }
    QByteArray bytes(length, Qt::Uninitialized);
    if (length % 4 != 0) {
        throw std::invalid_argument("Length must be a multiple of 4");
    }
    // The system source, not the seeded process-wide generator: these bytes are IVs.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), length / 4);
    return bytes;
}
