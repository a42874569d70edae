#include "auth/storage/LegacyLoginData.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QSysInfo>

#include "utils/JuxEncryption.h"

namespace JuxAuth {
namespace LegacyLoginData {

namespace {

constexpr int kMaxNameBytes = 512;
constexpr quint32 kMaxValueBytes = 8388656;
constexpr int kIvSize = 16;

// Stored name -> session key, for the session keys of this machine.
QHash<QString, QString> namesOf(const QByteArray& key)
{
    QHash<QString, QString> names;
    for (const QString& sessionKey : SessionKeyNames()) {
        names.insert(storedName(sessionKey, key), sessionKey);
    }
    return names;
}

// A stored name is Base64, whose '/' QSettings reads as a group separator: it drops a leading or
// trailing one and joins repeated ones, so on some machines a name comes back changed.
QString settingsKeyForm(QString name)
{
    while (name.contains(QLatin1String("//"))) {
        name.replace(QLatin1String("//"), QLatin1String("/"));
    }
    while (name.startsWith(QLatin1Char('/'))) {
        name.remove(0, 1);
    }
    while (name.endsWith(QLatin1Char('/'))) {
        name.chop(1);
    }
    return name;
}

} // namespace

QByteArray machineKey()
{
    return QCryptographicHash::hash(QSysInfo::machineUniqueId(), QCryptographicHash::Sha256);
}

QString storedName(const QString& sessionKey, const QByteArray& machineKey)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(sessionKey.toUtf8());
    hash.addData(machineKey);
    return QString::fromLatin1(hash.result().toBase64());
}

bool DecryptLegacyValue(const QByteArray& data, const QByteArray& key, QString& text)
{
    text.clear();
    if (key.size() != 32 || data.size() < 32 || (data.size() - kIvSize) % 16 != 0) {
        return false;
    }
    const QByteArray iv = data.right(kIvSize);
    QByteArray plain;
    bool ok = AesDecryptTo(data.left(data.size() - kIvSize), key, iv, &plain);
    if (ok) {
        const QByteArray& bytes = plain;
        const QString decoded = QString::fromUtf8(bytes);
        ok = decoded.toUtf8() == bytes;
        if (ok) {
            text = decoded;
        }
    }
    WipeBytes(plain);
    return ok;
}

LegacyLoadStatus parseBin(const QByteArray& bytes, const QByteArray& key, SettingsMap& result)
{
    result.clear();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_13);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > quint32(kMaxSettingsEntries)) {
        return LegacyLoadStatus::Invalid;
    }
    QHash<QString, QByteArray> entries;
    for (quint32 i = 0; i < count; ++i) {
        qint32 nameBytes = 0;
        in >> nameBytes;
        if (in.status() != QDataStream::Ok || nameBytes <= 0 || nameBytes % 2 != 0 ||
            nameBytes > kMaxNameBytes) {
            return LegacyLoadStatus::Invalid;
        }
        QByteArray raw(nameBytes, Qt::Uninitialized);
        if (in.readRawData(raw.data(), nameBytes) != nameBytes) {
            return LegacyLoadStatus::Invalid;
        }
        QString name(nameBytes / 2, Qt::Uninitialized);
        for (int u = 0; u < name.size(); ++u) {
            name[u] = QChar(ushort((uchar(raw[2 * u]) << 8) | uchar(raw[2 * u + 1])));
        }
        quint32 valueBytes = 0;
        in >> valueBytes;
        const qint64 unread = bytes.size() - in.device()->pos();
        if (in.status() != QDataStream::Ok || valueBytes > kMaxValueBytes || qint64(valueBytes) > unread ||
            entries.contains(name)) {
            return LegacyLoadStatus::Invalid;
        }
        QByteArray value(int(valueBytes), Qt::Uninitialized);
        if (in.readRawData(value.data(), int(valueBytes)) != int(valueBytes)) {
            return LegacyLoadStatus::Invalid;
        }
        entries.insert(name, value);
    }
    if (!in.atEnd()) {
        return LegacyLoadStatus::Invalid;
    }
    const QHash<QString, QString> names = namesOf(key);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!names.contains(it.key())) {
            qWarning("[parseBin] Legacy storage contains an unknown key");
            return LegacyLoadStatus::Invalid;
        }
    }
    for (const QString& sessionKey : SessionKeyNames()) {
        const auto found = entries.constFind(storedName(sessionKey, key));
        if (found == entries.cend()) {
            continue;
        }
        QString text;
        if (!DecryptLegacyValue(found.value(), key, text)) {
            qWarning("[parseBin] Cannot decrypt legacy storage");
            result.clear();
            return LegacyLoadStatus::Invalid;
        }
        result.insert(sessionKey, text);
    }
    return LegacyLoadStatus::Loaded;
}

LegacyLoadStatus readIni(const QString& path, const QByteArray& key, SettingsMap& result)
{
    result.clear();
    QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxStorageFileSize) {
        qWarning("[readIni] Invalid legacy INI file");
        return LegacyLoadStatus::Invalid;
    }
    // "@Variant(" values would be decoded as arbitrary Qt types; the session never held any.
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("@Variant(")) {
            qWarning("[readIni] Invalid legacy INI file");
            return LegacyLoadStatus::Invalid;
        }
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("0"));
    const QStringList keys = settings.allKeys();
    const QHash<QString, QString> exact = namesOf(key);
    QHash<QString, QString> names;
    for (auto it = exact.cbegin(); it != exact.cend(); ++it) {
        names.insert(settingsKeyForm(it.key()), it.value());
    }
    for (const QString& stored : keys) {
        if (!names.contains(stored)) {
            qWarning("[readIni] Legacy storage contains an unknown key");
            return LegacyLoadStatus::Invalid;
        }
    }
    for (const QString& sessionKey : SessionKeyNames()) {
        const QString stored = settingsKeyForm(storedName(sessionKey, key));
        if (!keys.contains(stored)) {
            continue;
        }
        const QByteArray base64 = settings.value(stored).toString().toLatin1();
        const QByteArray data = QByteArray::fromBase64(base64);
        QString text;
        if (data.toBase64() != base64 || !DecryptLegacyValue(data, key, text)) {
            qWarning("[readIni] Cannot decrypt legacy INI storage");
            result.clear();
            return LegacyLoadStatus::Invalid;
        }
        result.insert(sessionKey, text);
    }
    settings.endGroup();
    if (settings.status() != QSettings::NoError) {
        qWarning("[readIni] Cannot read legacy INI file");
        result.clear();
        return LegacyLoadStatus::ReadFailed;
    }
    return LegacyLoadStatus::Loaded;
}

} // namespace LegacyLoginData
} // namespace JuxAuth
