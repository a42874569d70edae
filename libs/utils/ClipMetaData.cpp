#include "utils/ClipMetaData.h"

#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMimeData>
#include <QUrl>
#include <QtEndian>

const char* const kVelmoMimeFormat = "VelmoData";

namespace {
const QString kPastePos = QStringLiteral("pastePos");
const QString kBorderRadius = QStringLiteral("borderRadius");
const QString kWinTitle = QStringLiteral("winTitle");
const QString kProcessName = QStringLiteral("processName");
const QString kDevicePixelRatio = QStringLiteral("devicePixelRatio");
const QString kBorderParams = QStringLiteral("borderParams");

QMap<QString, QByteArray>& savedMime()
{
    static QMap<QString, QByteArray> saved;
    return saved;
}

void addInt(QCryptographicHash& hash, qint32 v)
{
    const qint32 le = qToLittleEndian(v);
    hash.addData(reinterpret_cast<const char*>(&le), sizeof le);
}

// Only the pixels a viewer sees count: row padding is undefined memory, so it must stay out.
void addImage(QCryptographicHash& hash, const QImage& image)
{
    if (image.isNull()) {
        return;
    }
    addInt(hash, image.width());
    addInt(hash, image.height());
    addInt(hash, static_cast<qint32>(image.format()));
    const int visibleBytes = (image.width() * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y) {
        hash.addData(reinterpret_cast<const char*>(image.constScanLine(y)), visibleBytes);
    }
}
} // namespace

QByteArray ClipMetaData::toJson() const
{
    QJsonObject obj;
    if (hasPastePos()) {
        obj.insert(kPastePos, QJsonObject{{QStringLiteral("x"), pastePos.x()}, {QStringLiteral("y"), pastePos.y()}});
    }
    if (borderRadius != 0) {
        obj.insert(kBorderRadius, borderRadius);
    }
    if (!winTitle.isEmpty()) {
        obj.insert(kWinTitle, winTitle);
    }
    if (!processName.isEmpty()) {
        obj.insert(kProcessName, processName);
    }
    if (devicePixelRatio != 1.0) {
        obj.insert(kDevicePixelRatio, devicePixelRatio);
    }
    if (!borderParams.isEmpty()) {
        obj.insert(kBorderParams, borderParams.toJsonObject());
    }
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

namespace ClipMetaDataDetail {
// Qt 5's JSON objects order keys holding U+0000 inconsistently, so such an object is not equal
// to itself read back; no key of ours holds one, and another program's are dropped.
QJsonValue withoutNulKeys(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray()) {
            array.append(withoutNulKeys(item));
        }
        return array;
    }
    if (!value.isObject()) {
        return value;
    }
    const QJsonObject object = value.toObject();
    QJsonObject kept;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.key().contains(QChar(0))) {
            kept.insert(it.key(), withoutNulKeys(it.value()));
        }
    }
    return kept;
}
} // namespace ClipMetaDataDetail

ClipMetaData ClipMetaData::fromJson(const QByteArray& json)
{
    ClipMetaData meta;
    const QJsonObject obj = QJsonDocument::fromJson(json).object();
    if (obj.contains(kPastePos)) {
        const QJsonObject pos = obj.value(kPastePos).toObject();
        meta.pastePos = QPoint(pos.value(QStringLiteral("x")).toInt(), pos.value(QStringLiteral("y")).toInt());
    }
    if (obj.contains(kBorderRadius)) {
        meta.borderRadius = obj.value(kBorderRadius).toDouble();
    }
    if (obj.contains(kWinTitle)) {
        meta.winTitle = obj.value(kWinTitle).toString();
    }
    if (obj.contains(kProcessName)) {
        meta.processName = obj.value(kProcessName).toString();
    }
    if (obj.contains(kDevicePixelRatio)) {
        meta.devicePixelRatio = obj.value(kDevicePixelRatio).toDouble();
    }
    if (obj.contains(kBorderParams)) {
        meta.borderParams =
            ImageBorderParams(ClipMetaDataDetail::withoutNulKeys(obj.value(kBorderParams)).toObject());
    }
    return meta;
}

bool ClipMetaData::operator==(const ClipMetaData& other) const
{
    return pastePos == other.pastePos && borderRadius == other.borderRadius &&
           devicePixelRatio == other.devicePixelRatio && winTitle == other.winTitle &&
           processName == other.processName && borderParams == other.borderParams;
}

void SetClipMetaDataToMimeData(QMimeData* target, const ClipMetaData* metadata)
{
    if (!target) {
        return;
    }
    target->setData(QLatin1String(kVelmoMimeFormat), metadata ? metadata->toJson() : QByteArray());
}

ClipMetaData GetClipMetaDataToMimeData(const QMimeData* mime)
{
    const QString format = QLatin1String(kVelmoMimeFormat);
    if (!mime || !mime->hasFormat(format)) {
        return {};
    }
    const QByteArray bytes = mime->data(format);
    return bytes.isEmpty() ? ClipMetaData() : ClipMetaData::fromJson(bytes);
}

QByteArray CalcMimieDataHash(const QMimeData* mime)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!mime) {
        return hash.result();
    }
    if (mime->hasImage()) {
        addImage(hash, qvariant_cast<QImage>(mime->imageData()));
    }
    if (mime->hasColor()) {
        hash.addData(mime->colorData().toByteArray());
    }
    if (mime->hasHtml()) {
        hash.addData(mime->html().toLocal8Bit());
    }
    if (mime->hasText()) {
        hash.addData(mime->text().toLocal8Bit());
    }
    if (mime->hasUrls()) {
        for (const QUrl& url : mime->urls()) {
            hash.addData(url.toString().toLocal8Bit());
        }
    }
    return hash.result();
}

void SaveQMimeData(const QMimeData* source)
{
    auto& saved = savedMime();
    saved.clear();
    if (!source) {
        return;
    }
    for (const QString& format : source->formats()) {
        saved.insert(format, source->data(format));
    }
}

void LoadQMimeData(QMimeData* target)
{
    if (!target) {
        return;
    }
    const auto& saved = savedMime();
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        target->setData(it.key(), it.value());
    }
}

void ShowQMimeDataInfo(const QMimeData* mime)
{
    if (!mime) {
        return;
    }
    for (const QString& format : mime->formats()) {
        (void)mime->data(format);
    }
}
