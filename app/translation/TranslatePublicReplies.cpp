#include "translation/TranslatePublicReplies.h"

#include "utils/LogSafe.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <climits>

namespace {

enum class Provider
{
    Baidu,
    YouDao,
};

// The common start: JSON object and the provider's error member.
bool readObject(const QByteArray& body, Provider provider, const char* resolver, QJsonObject* object,
                QString& errorString)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (provider == Provider::Baidu) {
            qWarning().noquote() << QStringLiteral("[TranslatePublicReplies::%1] Parse json failed:").arg(QLatin1String(resolver))
                                 << QStringLiteral("byteSize=%1 dataHash=%2").arg(body.size()).arg(hashBytesForLog(body));
        }
        errorString = QStringLiteral("Parse json failed.");
        return false;
    }
    if (!document.isObject()) {
        errorString = QStringLiteral("Json is not object.");
        return false;
    }
    *object = document.object();
    const QString codeKey = provider == Provider::Baidu ? QStringLiteral("error_code") : QStringLiteral("errorCode");
    if (object->contains(codeKey)) {
        // A number in place of the text reads as 0, as the providers' own clients do.
        const QString code = object->value(codeKey).toString();
        const qint64 value = code.toLongLong();
        if (value != 0) {
            QString message;
            if (provider == Provider::Baidu) {
                message = object->value(QStringLiteral("error_msg")).toString();
            } else {
                message = value == 202 ? QStringLiteral("Auth failed. ") : object->value(QStringLiteral("msg")).toString();
            }
            errorString = QStringLiteral("[%1] %2").arg(code, message);
            return false;
        }
    }
    return true;
}

QString joinedTexts(const QJsonArray& array, const QString& key)
{
    QStringList pieces;
    for (const QJsonValue& element : array) {
        pieces << (key.isEmpty() ? element.toString() : element.toObject().value(key).toString());
    }
    return pieces.join(QLatin1Char('\n'));
}

// Regions of a picture reply: texts under `sourceKey`/`targetKey`, the rectangle under `rectKey`
// as "x<sep>y<sep>width<sep>height".
void readRegions(const QJsonArray& regions, const QString& sourceKey, const QString& targetKey, const QString& rectKey,
                 QChar separator, TranslateBlockList& blocks)
{
    blocks.blocks.clear();
    blocks.lang.clear();
    blocks.logicalCoordinates = false;
    for (const QJsonValue& element : regions) {
        if (!element.isObject()) {
            continue;
        }
        const QJsonObject region = element.toObject();
        if (!region.contains(sourceKey) || !region.contains(targetKey)) {
            qWarning().noquote() << "[readRegions] a region without its texts is skipped";
            continue;
        }
        if (!region.contains(rectKey)) {
            qWarning().noquote() << "[readRegions] a region without its rectangle is skipped";
            continue;
        }
        const QStringList parts = region.value(rectKey).toString().split(separator);
        if (parts.size() != 4) {
            qWarning().noquote() << "[readRegions] a rectangle not of four numbers is skipped";
            continue;
        }
        const int x = parts[0].toInt();
        const int y = parts[1].toInt();
        // Widths past the int range would overflow the corner arithmetic.
        const qint64 right = qBound<qint64>(INT_MIN, qint64(x) + parts[2].toInt() - 1, INT_MAX);
        const qint64 bottom = qBound<qint64>(INT_MIN, qint64(y) + parts[3].toInt() - 1, INT_MAX);
        TranslateBlock block;
        block.srcText = region.value(sourceKey).toString();
        block.text = region.value(targetKey).toString();
        block.pt0 = QPoint(x, y);
        block.pt1 = QPoint(int(right), y);
        block.pt2 = QPoint(int(right), int(bottom));
        block.pt3 = QPoint(x, int(bottom));
        blocks.blocks << block;
    }
}

} // namespace

bool resolveBaiduTextTranslateResult(const QByteArray& body, QString& translatedText, QString& errorString)
{
    QJsonObject object;
    if (!readObject(body, Provider::Baidu, "resolveBaiduTextTranslateResult", &object, errorString)) {
        return false;
    }
    const QJsonArray results = object.value(QStringLiteral("trans_result")).toArray();
    if (!results.isEmpty()) {
        translatedText = joinedTexts(results, QStringLiteral("dst"));
    }
    return true;
}

bool resolveYouDaoTextTranslateResult(const QByteArray& body, QString& translatedText, QString& errorString)
{
    QJsonObject object;
    if (!readObject(body, Provider::YouDao, "resolveYouDaoTextTranslateResult", &object, errorString)) {
        return false;
    }
    const QJsonArray results = object.value(QStringLiteral("translation")).toArray();
    if (!results.isEmpty()) {
        translatedText = joinedTexts(results, QString());
    }
    return true;
}

bool resolveBaiduImageTranslateResult(const QByteArray& body, QByteArray& renderImage, TranslateBlockList& blocks,
                                      QString& errorString)
{
    QJsonObject object;
    if (!readObject(body, Provider::Baidu, "resolveBaiduImageTranslateResult", &object, errorString)) {
        return false;
    }
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    if (!data.contains(QStringLiteral("pasteImg"))) {
        errorString = QStringLiteral("Json object does not contain pasteImg.");
        return false;
    }
    renderImage = QByteArray::fromBase64(data.value(QStringLiteral("pasteImg")).toString().toUtf8());
    const QJsonValue content = data.value(QStringLiteral("content"));
    if (!content.isArray()) {
        errorString = QStringLiteral("Json object does not contain resRegions.");
        return false;
    }
    readRegions(content.toArray(), QStringLiteral("src"), QStringLiteral("dst"), QStringLiteral("rect"),
                QLatin1Char(' '), blocks);
    return true;
}

bool resolveYouDaoImageTranslateResult(const QByteArray& body, QByteArray& renderImage, TranslateBlockList& blocks,
                                       QString& errorString)
{
    QJsonObject object;
    if (!readObject(body, Provider::YouDao, "resolveYouDaoImageTranslateResult", &object, errorString)) {
        return false;
    }
    if (!object.contains(QStringLiteral("render_image"))) {
        errorString = QStringLiteral("Json object does not contain render_image.");
        return false;
    }
    renderImage = QByteArray::fromBase64(object.value(QStringLiteral("render_image")).toString().toUtf8());
    const QJsonValue regions = object.value(QStringLiteral("resRegions"));
    if (regions.isUndefined() || regions.isNull()) {
        errorString = QStringLiteral("Json object does not contain resRegions.");
        return false;
    }
    readRegions(regions.toArray(), QStringLiteral("context"), QStringLiteral("tranContent"),
                QStringLiteral("boundingBox"), QLatin1Char(','), blocks);
    return true;
}
