#include "auth/storage/SealedSettingsFile.h"

#include "auth/storage/JuxAesGcm.h"

#include <QDataStream>
#include <QIODevice>

namespace JuxAuth {
namespace SealedSettingsFile {

namespace {

constexpr qint32 kMagic = 0x4A535332; // "JSS2"
constexpr quint16 kVersion = 1;
constexpr quint8 kAlgorithmAesGcm = 1;
constexpr int kHeaderSize = 7;
constexpr int kFixedSize = 11;

QDataStream& prepared(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_5_13);
    return stream;
}

} // namespace

QByteArray BuildSealedHeader()
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    prepared(out) << kMagic << kVersion << kAlgorithmAesGcm;
    return header;
}

bool SerializeSettings(const SettingsMap& settings, QByteArray& payload)
{
    payload.clear();
    if (settings.size() > kMaxSettingsEntries) {
        qWarning("[SerializeSettings] Too many settings entries");
        return false;
    }
    if (!ValidateSettings(settings)) {
        qWarning("[SerializeSettings] Invalid settings entry size");
        return false;
    }
    QDataStream out(&payload, QIODevice::WriteOnly);
    prepared(out) << qint32(settings.size());
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        out << it.key() << it.value();
    }
    if (out.status() != QDataStream::Ok || payload.size() > kMaxStorageFileSize) {
        WipeBytes(payload);
        qWarning("[SerializeSettings] Cannot serialize settings");
        return false;
    }
    return true;
}

bool DeserializeSettings(const QByteArray& payload, SettingsMap& settings)
{
    settings.clear();
    if (payload.size() > kMaxStorageFileSize) {
        return false;
    }
    QDataStream in(payload);
    prepared(in);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > quint32(kMaxSettingsEntries)) {
        return false;
    }
    SettingsMap read;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QString value;
        in >> key >> value;
        if (in.status() != QDataStream::Ok || !ValidSettingsEntry(key, value) || read.contains(key)) {
            return false;
        }
        read.insert(key, value);
    }
    if (!in.atEnd()) {
        return false;
    }
    settings = read;
    return true;
}

bool build(const SettingsMap& settings, const QByteArray& masterKey, QByteArray& file)
{
    file.clear();
    QByteArray payload;
    if (!SerializeSettings(settings, payload)) {
        return false;
    }
    const QByteArray header = BuildSealedHeader();
    JuxAesGcm::EncryptedData sealed;
    const bool encrypted = JuxAesGcm::JuxAesGcmEncrypt(payload, masterKey, header, sealed);
    WipeBytes(payload);
    if (!encrypted) {
        return false;
    }
    QDataStream out(&file, QIODevice::WriteOnly);
    prepared(out);
    out.writeRawData(header.constData(), header.size());
    out << quint32(sealed.ciphertext.size());
    out.writeRawData(sealed.nonce.constData(), sealed.nonce.size());
    out.writeRawData(sealed.ciphertext.constData(), sealed.ciphertext.size());
    out.writeRawData(sealed.tag.constData(), sealed.tag.size());
    if (out.status() != QDataStream::Ok || file.size() > kMaxStorageFileSize) {
        file.clear();
        qWarning("[build] Cannot serialize encrypted storage");
        return false;
    }
    return true;
}

bool parse(const QByteArray& file, const QByteArray& masterKey, SettingsMap& settings)
{
    settings.clear();
    QDataStream in(file);
    prepared(in);
    qint32 magic = 0;
    quint16 version = 0;
    quint8 algorithm = 0;
    quint32 length = 0;
    in >> magic >> version >> algorithm >> length;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || algorithm != kAlgorithmAesGcm ||
        length > quint32(kMaxStorageFileSize) || qint64(file.size()) - kFixedSize != qint64(length) + 28) {
        qWarning("[parse] Invalid storage file format");
        return false;
    }
    JuxAesGcm::EncryptedData sealed;
    sealed.nonce = file.mid(kFixedSize, JuxAesGcm::kNonceSize);
    sealed.ciphertext = file.mid(kFixedSize + JuxAesGcm::kNonceSize, int(length));
    sealed.tag = file.mid(kFixedSize + JuxAesGcm::kNonceSize + int(length), JuxAesGcm::kTagSize);
    if (sealed.nonce.size() != JuxAesGcm::kNonceSize || sealed.ciphertext.size() != int(length) ||
        sealed.tag.size() != JuxAesGcm::kTagSize) {
        qWarning("[parse] Incomplete storage file");
        return false;
    }
    QByteArray payload;
    if (!JuxAesGcm::JuxAesGcmDecrypt(sealed, masterKey, file.left(kHeaderSize), payload)) {
        return false;
    }
    const bool ok = DeserializeSettings(payload, settings);
    WipeBytes(payload);
    if (!ok) {
        qWarning("[parse] Invalid decrypted storage payload");
    }
    return ok;
}

} // namespace SealedSettingsFile
} // namespace JuxAuth
