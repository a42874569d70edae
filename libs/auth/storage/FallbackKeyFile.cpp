#include "auth/storage/FallbackKeyFile.h"

#include "auth/storage/SecureStorageTypes.h"
#include "auth/storage/UserKeySeal.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace JuxAuth {
namespace FallbackKeyFile {

namespace {

constexpr qint32 kMagic = 0x4A584B32; // "JXK2"
constexpr quint16 kVersion = 1;
// Binds the sealed key to its purpose and name (28 ASCII bytes, then the name).
const char kEntropyPrefix[] = "VelmoSecureStorageFallback01";
static_assert(sizeof(kEntropyPrefix) - 1 == 28, "the entropy prefix has 28 bytes");

QByteArray associatedData(const QString& name)
{
    return QByteArray(kEntropyPrefix) + name.toUtf8();
}

QByteArray nameDigest(const QString& name)
{
    return QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray checkDigest(const QString& name, const QByteArray& key)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(name.toUtf8());
    hash.addData(key);
    return hash.result();
}

} // namespace

QByteArray build(const QString& name, const QByteArray& key, const QByteArray& userKey)
{
    QByteArray payload;
    if (!UserKeySeal::seal(key, userKey, associatedData(name), payload)) {
        return {};
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_12);
    out << kMagic << kVersion << quint8(1) << nameDigest(name) << payload << checkDigest(name, key);
    if (out.status() != QDataStream::Ok) {
        return {};
    }
    return bytes;
}

bool decode(const QByteArray& bytes, const QString& name, Record& record)
{
    if (bytes.size() > kMaxFileSize) {
        return false;
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_12);
    qint32 magic = 0;
    quint16 version = 0;
    QByteArray digest;
    in >> magic >> version >> record.protectedFlag >> digest >> record.payload >> record.check;
    return in.status() == QDataStream::Ok && in.atEnd() && magic == kMagic && version == kVersion &&
           digest == nameDigest(name) && !record.payload.isEmpty();
}

bool finish(const Record& record, const QString& name, const QByteArray& userKey, QByteArray& key)
{
    key.clear();
    const QByteArray& payload = record.payload;
    QByteArray candidate;
    if (record.protectedFlag == 1) {
        if (userKey.size() != kMasterKeySize) {
            return false;
        }
        if (!UserKeySeal::open(payload, userKey, associatedData(name), candidate)) {
            qWarning("[finish] Per-user key cannot decrypt fallback key");
            return false;
        }
    } else if (record.protectedFlag == 0) {
        candidate = payload;
    } else {
        return false;
    }
    if (checkDigest(name, candidate) != record.check) {
        WipeBytes(candidate);
        return false;
    }
    key = candidate;
    return true;
}

} // namespace FallbackKeyFile
} // namespace JuxAuth
