#include "auth/storage/LoginDataFile.h"

#include "auth/storage/UserKeySeal.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>

namespace JuxAuth {
namespace LoginDataFile {

namespace {

constexpr qint32 kMagic = 0x4A4C4433; // "JLD3"
constexpr quint16 kVersion = 1;

QByteArray header(KeySource source)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_13);
    out << kMagic << kVersion << quint8(source);
    return bytes;
}

} // namespace

QByteArray encodeSettings(const SettingsMap& settings)
{
    QJsonObject entries;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        entries.insert(it.key(), it.value());
    }
    QJsonObject root;
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("settings"), entries);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool decodeSettings(const QByteArray& json, SettingsMap& settings)
{
    settings.clear();
    if (json.size() > kMaxStorageFileSize) {
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonValue entries = root.value(QStringLiteral("settings"));
    if (root.value(QStringLiteral("version")).toInt(0) != 1 || !entries.isObject()) {
        return false;
    }
    const QJsonObject object = entries.toObject();
    if (object.size() > kMaxSettingsEntries) {
        return false;
    }
    SettingsMap read;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isString()) {
            return false;
        }
        read.insert(it.key(), it.value().toString());
    }
    if (!ValidateSettings(read)) {
        return false;
    }
    settings = read;
    return true;
}

bool seal(const QByteArray& json, KeySource source, const QByteArray& key, QByteArray& file)
{
    file.clear();
    const QByteArray head = header(source);
    QByteArray blob;
    if (!UserKeySeal::seal(json, key, head, blob)) {
        return false;
    }
    file = head + blob;
    return file.size() <= kMaxStorageFileSize;
}

bool readSource(const QByteArray& file, KeySource& source)
{
    if (file.size() < kMinFileSize || file.size() > kMaxStorageFileSize) {
        return false;
    }
    const quint8 raw = quint8(file.at(6));
    if (raw != quint8(KeySource::KeyRing) && raw != quint8(KeySource::LocalKey)) {
        return false;
    }
    source = KeySource(raw);
    return file.left(kHeaderSize) == header(source);
}

bool open(const QByteArray& file, const QByteArray& key, QByteArray& json)
{
    KeySource source;
    if (!readSource(file, source)) {
        json.clear();
        return false;
    }
    return UserKeySeal::open(file.mid(kHeaderSize), key, file.left(kHeaderSize), json);
}

} // namespace LoginDataFile
} // namespace JuxAuth
