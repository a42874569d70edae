#include "utils/JuxEncryption.h"

#include "utils/JuxLocalSecret.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kIvSize = 16;

QByteArray aesCipher(const QByteArray& data, const QByteArray& key, const QByteArray& iv, int encrypt)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, nullptr, nullptr, encrypt) != 1 ||
        key.size() != EVP_CIPHER_CTX_key_length(ctx.get()) ||
        iv.size() != EVP_CIPHER_CTX_iv_length(ctx.get())) {
        throw std::runtime_error("wrong AES cipher parameters");
    }
    QByteArray out(data.size() + 32, Qt::Uninitialized);
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    const bool ok =
        EVP_CipherInit_ex(ctx.get(), nullptr, nullptr,
                          reinterpret_cast<const unsigned char*>(key.constData()),
                          reinterpret_cast<const unsigned char*>(iv.constData()), encrypt) == 1 &&
        EVP_CipherUpdate(ctx.get(), outBytes, &written,
                         reinterpret_cast<const unsigned char*>(data.constData()), data.size()) == 1 &&
        EVP_CipherFinal_ex(ctx.get(), outBytes + written, &finalWritten) == 1;
    if (!ok) {
        return {};
    }
    out.truncate(written + finalWritten);
    return out;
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
    return aesCipher(data, key, iv, 1);
}

QByteArray AesDecrypt(const QByteArray& data, const QByteArray& key, const QByteArray& iv)
{
    return aesCipher(data, key, iv, 0);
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
