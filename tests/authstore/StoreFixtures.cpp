#include "StoreFixtures.h"

#include "auth/storage/LegacyLoginData.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace JuxAuth;

namespace authstore_test {

FakeKeyStore::FakeKeyStore(std::shared_ptr<KeyRing> ring, UnlockPolicy policy)
    : m_ring(std::move(ring)), m_policy(policy)
{
}

bool FakeKeyStore::refused() const
{
    return m_ring->lockedUnlessMayAsk && m_policy != UnlockPolicy::MayAsk;
}

SecureKeyStoreResult FakeKeyStore::read(const QString& name)
{
    ++m_ring->reads;
    if (refused()) {
        return {SecureKeyStoreStatus::AccessDenied, {}};
    }
    if (m_ring->readFailure != SecureKeyStoreStatus::Ok) {
        return {m_ring->readFailure, {}};
    }
    if (!m_ring->keys.contains(name)) {
        return {SecureKeyStoreStatus::NotFound, {}};
    }
    return {SecureKeyStoreStatus::Ok, m_ring->keys.value(name)};
}

SecureKeyStoreStatus FakeKeyStore::write(const QString& name, const QByteArray& data)
{
    ++m_ring->writes;
    if (refused()) {
        return SecureKeyStoreStatus::AccessDenied;
    }
    if (m_ring->writeFailure != SecureKeyStoreStatus::Ok) {
        return m_ring->writeFailure;
    }
    m_ring->keys.insert(name, data);
    return SecureKeyStoreStatus::Ok;
}

SecureKeyStoreStatus FakeKeyStore::remove(const QString& name)
{
    if (refused()) {
        return SecureKeyStoreStatus::AccessDenied;
    }
    m_ring->keys.remove(name);
    return SecureKeyStoreStatus::Ok;
}

KeyStorePtr fakeStore(const std::shared_ptr<KeyRing>& ring)
{
    return std::make_unique<FakeKeyStore>(ring);
}

std::unique_ptr<LoginDataKeys> fakeLoginDataKeys(const std::shared_ptr<KeyRing>& ring, const QByteArray& localKey)
{
    return std::make_unique<LoginDataKeys>(
        [ring](JuxSystemSecureKeyStore::UnlockPolicy policy) -> KeyStorePtr {
            return std::make_unique<FakeKeyStore>(ring, policy);
        },
        [localKey] { return localKey; });
}

QByteArray testKey(char fill)
{
    return QByteArray(32, fill);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray sha256Of(const QString& path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex();
}

int modeOf(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return -1;
    }
    return int(info.st_mode & 0777);
}

QByteArray legacyEncrypt(const QString& value, const QByteArray& machineKey)
{
    return legacyEncryptBytes(value.toUtf8(), machineKey);
}

QByteArray legacyEncryptBytes(const QByteArray& plain, const QByteArray& machineKey)
{
    QByteArray iv(16, Qt::Uninitialized);
    RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), iv.size());
    QByteArray out(plain.size() + 32, Qt::Uninitialized);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int length = 0;
    int total = 0;
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(machineKey.constData()),
                       reinterpret_cast<const unsigned char*>(iv.constData()));
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &length,
                      reinterpret_cast<const unsigned char*>(plain.constData()), plain.size());
    total = length;
    EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + total, &length);
    total += length;
    EVP_CIPHER_CTX_free(context);
    out.truncate(total);
    return out + iv;
}

QByteArray legacyBinFile(const QMap<QString, QString>& session)
{
    const QByteArray key = LegacyLoginData::machineKey();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_13);
    out << qint32(session.size());
    for (auto it = session.cbegin(); it != session.cend(); ++it) {
        out << LegacyLoginData::storedName(it.key(), key) << legacyEncrypt(it.value(), key);
    }
    return bytes;
}

void writeLegacyIni(const QString& path, const QMap<QString, QString>& session)
{
    const QByteArray key = LegacyLoginData::machineKey();
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("0"));
    for (auto it = session.cbegin(); it != session.cend(); ++it) {
        settings.setValue(LegacyLoginData::storedName(it.key(), key),
                          QString::fromLatin1(legacyEncrypt(it.value(), key).toBase64()));
    }
    settings.endGroup();
    settings.sync();
}

FileSizeLimit::FileSizeLimit(long bytes)
{
    struct rlimit limit = {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoft = long(limit.rlim_cur);
    m_previousHard = long(limit.rlim_max);
    // A write past the limit then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit = {};
    limit.rlim_cur = rlim_t(m_previousSoft);
    limit.rlim_max = rlim_t(m_previousHard);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace authstore_test
