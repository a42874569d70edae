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

quint64 logTextHash(const QString& text)
{
    quint64 h = kFnvOffset;
    const qsizetype n = text.size();
    feedInt64(h, n);
    if (n <= kFullHashLimit) {
        feedUnits(h, text.constData(), n);
    } else {
        feedUnits(h, text.constData(), kEdgeUnits);
        feedInt64(h, n - kFullHashLimit);
        feedUnits(h, text.constData() + n - kEdgeUnits, kEdgeUnits);
    }
    return h;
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
