#include "pins/DownloadImageHtml.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>

namespace DownloadImageHtml {

namespace Detail {
QString srcOf(const QString& html)
{
    static const QRegularExpression image(QStringLiteral("<img[^>]+src=[\"']([^\"']+)[\"'][^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    return image.match(html).captured(1);
}

// The marked fragment: the image element directly after StartFragment, then only EndFragment.
bool isMarkedLoneImage(const QString& html)
{
    const int start = html.indexOf(QLatin1String("StartFragment--><img"), 0, Qt::CaseInsensitive);
    if (start < 0) {
        return false;
    }
    const int close = html.indexOf(QLatin1Char('>'), start + 18);
    if (close < 0) {
        return false;
    }
    return html.mid(close + 1).trimmed().startsWith(QLatin1String("<!--EndFragment-->"), Qt::CaseInsensitive);
}

// Without markers: <meta ...>, <html>, <body> and their closing tags around exactly one <img>.
bool isBareLoneImage(const QString& html)
{
    static const QRegularExpression bare(
        QStringLiteral("^\\s*(<meta[^>]*>\\s*)?(<html[^>]*>\\s*)?(<head>\\s*</head>\\s*)?(<body[^>]*>\\s*)?"
                       "<img[^>]*>\\s*(</body>\\s*)?(</html>\\s*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return bare.match(html).hasMatch();
}
} // namespace Detail

QString loneImageAddress(const QString& html, bool* loneImage)
{
    const bool lone = Detail::isMarkedLoneImage(html) || Detail::isBareLoneImage(html);
    if (loneImage) {
        *loneImage = lone;
    }
    return lone ? Detail::srcOf(html) : QString();
}

QString decodeAddress(const QString& raw)
{
    return QTextDocumentFragment::fromHtml(raw.trimmed()).toPlainText().trimmed();
}

bool decodeDataUrl(const QString& address, qint64 maxBytes, QByteArray* bytes)
{
    if (!address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        return false;
    }
    const int comma = address.indexOf(QLatin1Char(','));
    if (comma < 0) {
        return false;
    }
    const QString header = address.mid(5, comma - 5);
    const QString payload = address.mid(comma + 1);
    // Base64 gives three bytes for four characters: refuse before decoding anything large.
    if (qint64(payload.size()) / 4 * 3 > maxBytes) {
        return false;
    }
    QByteArray decoded;
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        const auto result = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!result) {
            return false;
        }
        decoded = *result;
    } else {
        decoded = QByteArray::fromPercentEncoding(payload.toUtf8());
    }
    if (decoded.isEmpty() || decoded.size() > maxBytes) {
        return false;
    }
    *bytes = decoded;
    return true;
}

} // namespace DownloadImageHtml
