#include "utils/LogSafe.h"

#include "utils/FileUtils.h"

#include <QFileInfo>

namespace {

constexpr quint64 kFnvOffset = 0xcbf29ce484222325ULL;
constexpr quint64 kFnvPrime = 0x100000001b3ULL;
constexpr qsizetype kFullHashLimit = 8192;
constexpr qsizetype kEdgeUnits = 4096;

inline void feedByte(quint64& h, quint8 b)
{
    h ^= b;
    h *= kFnvPrime;
}

void feedInt64(quint64& h, qint64 v)
{
    const auto u = static_cast<quint64>(v);
    for (int i = 0; i < 8; ++i) {
        feedByte(h, static_cast<quint8>(u >> (8 * i)));
    }
}

void feedUnits(quint64& h, const QChar* units, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        const ushort u = units[i].unicode();
        feedByte(h, static_cast<quint8>(u & 0xff));
        feedByte(h, static_cast<quint8>(u >> 8));
    }
}

} // namespace

QString hashToHex(quint64 hash)
{
    return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0'));
}

void fnv1aAddTextRange(quint64& state, const QString& text, int start, int count)
{
    feedUnits(state, text.constData() + start, count);
}

void fnv1aAddText(quint64& h, const QString& text)
{
    const qsizetype n = text.size();
    feedInt64(h, n);
    if (n <= kFullHashLimit) {
        feedUnits(h, text.constData(), n);
    } else {
        feedUnits(h, text.constData(), kEdgeUnits);
        feedInt64(h, n - kFullHashLimit);
        feedUnits(h, text.constData() + n - kEdgeUnits, kEdgeUnits);
    }
}

quint64 logTextHash(const QString& text)
{
    quint64 h = kFnvOffset;
    fnv1aAddText(h, text);
    return h;
}

QString hashBytesForLog(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        return QStringLiteral("empty");
    }
    quint64 h = kFnvOffset;
    const qsizetype n = bytes.size();
    feedInt64(h, n);
    auto feed = [&h, &bytes](qsizetype from, qsizetype count) {
        for (qsizetype i = from; i < from + count; ++i) {
            feedByte(h, static_cast<quint8>(bytes.at(i)));
        }
    };
    if (n <= kFullHashLimit) {
        feed(0, n);
    } else {
        feed(0, kEdgeUnits);
        feedInt64(h, n - kFullHashLimit);
        feed(n - kEdgeUnits, kEdgeUnits);
    }
    return hashToHex(h);
}

QString jsonShapeHashForLog(const QJsonObject& object)
{
    if (object.isEmpty()) {
        return QStringLiteral("empty");
    }
    quint64 h = kFnvOffset;
    feedInt64(h, object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        fnv1aAddText(h, it.key());
        const QJsonValue value = it.value();
        feedByte(h, static_cast<quint8>(value.type() == QJsonValue::Undefined ? 128 : value.type()));
        feedInt64(h, value.isObject() ? value.toObject().size() : 0);
    }
    return hashToHex(h);
}

QString logTextHashString(const QString& text)
{
    if (text.isEmpty()) {
        return QStringLiteral("empty");
    }
    return QStringLiteral("%1").arg(logTextHash(text), 16, 16, QLatin1Char('0'));
}

QString describeTextForLog(const QString& text)
{
    return QStringLiteral("charSize=%1 textHash=%2").arg(text.size()).arg(logTextHashString(text));
}

QString describePathForLog(const QString& path)
{
    if (path.isEmpty()) {
        return QStringLiteral("empty");
    }
    const QString clean = cleanPortablePath(path);
    const QFileInfo info(clean);
    QString suffix = info.suffix();
    if (suffix.isEmpty()) {
        suffix = QStringLiteral("none");
    }
    QString name = info.fileName();
    if (name.isEmpty()) {
        name = clean;
    }
    return QStringLiteral("nameHash=%1 suffix=%2 pathHash=%3")
        .arg(logTextHashString(name), suffix, logTextHashString(clean));
}

QString describeUrlForLog(const QUrl& url)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        return QStringLiteral("urlHash=%1 valid=false").arg(logTextHashString(url.toString()));
    }
    const QString host = url.host().isEmpty() ? QStringLiteral("none") : url.host();
    const QString port = url.port() < 0 ? QStringLiteral("none") : QString::number(url.port());
    return QStringLiteral("scheme=%1 host=%2 port=%3 pathHash=%4 urlHash=%5")
        .arg(url.scheme(), host, port, logTextHashString(url.path(QUrl::FullyDecoded)),
             logTextHashString(url.toString()));
}
