#include "translation/TranslateRequest.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace TranslateRequest {

int imageTimeoutMs(int blockCount)
{
    return int(std::min<qint64>(qint64(std::max(blockCount, 0)) * kImageTimeoutPerBlockMs, kImageTimeoutMaxMs));
}

QByteArray textBody(const QString& text, const QString& sourceLang, const QString& targetLang,
                    const QString& backupLang)
{
    QJsonObject body{{QStringLiteral("text"), text},
                     {QStringLiteral("sourceLang"), sourceLang},
                     {QStringLiteral("targetLang"), targetLang}};
    if (!backupLang.isEmpty()) {
        body.insert(QStringLiteral("backupLang"), backupLang);
    }
    return QJsonDocument(body).toJson();
}

ImageRequest imageRequest(const QJsonArray& requestBlocks, const QString& sourceLang, const QString& targetLang,
                          const QString& backupLang)
{
    const auto failed = [](const char* text) {
        ImageRequest request;
        request.error = QCoreApplication::translate("JuxTranslateDialog", text);
        return request;
    };
    ImageRequest request;
    QJsonArray entries;
    for (const QJsonValue& value : requestBlocks) {
        QJsonObject block = value.toObject();
        const QString id = block.value(QStringLiteral("id")).toString();
        const QJsonValue source = block.value(QStringLiteral("sourceText"));
        QString text = source.isString() ? source.toString() : block.value(QStringLiteral("text")).toString();
        const QString type = block.value(QStringLiteral("type")).toString();
        if (id.isEmpty()) {
            return failed(QT_TRANSLATE_NOOP("JuxTranslateDialog", "OCR block id is empty."));
        }
        QJsonObject entry{{QStringLiteral("id"), id}, {QStringLiteral("type"), type}};
        if (type == QLatin1String("text")) {
            if (text.isEmpty()) {
                text = block.value(QStringLiteral("text")).toString();
            }
            if (text.isEmpty()) {
                return failed(QT_TRANSLATE_NOOP("JuxTranslateDialog", "OCR text block is empty."));
            }
            entry.insert(QStringLiteral("text"), text);
            block.insert(QStringLiteral("type"), QStringLiteral("text"));
            block.insert(QStringLiteral("text"), text);
            block.insert(QStringLiteral("sourceText"), text);
            block.remove(QStringLiteral("image"));
        } else if (type == QLatin1String("image")) {
            const QString image = block.value(QStringLiteral("image")).toString();
            if (image.isEmpty()) {
                return failed(QT_TRANSLATE_NOOP("JuxTranslateDialog", "OCR image region is empty."));
            }
            entry.insert(QStringLiteral("image"), image);
        } else {
            return failed(QT_TRANSLATE_NOOP("JuxTranslateDialog", "OCR block type is invalid."));
        }
        entries.append(entry);
        request.keptBlocks.append(block);
    }
    if (entries.isEmpty()) {
        return failed(QT_TRANSLATE_NOOP("JuxTranslateDialog", "No text regions were detected in the image."));
    }
    QJsonObject body{{QStringLiteral("version"), QStringLiteral("v3")},
                     {QStringLiteral("blocks"), entries},
                     {QStringLiteral("sourceLang"), sourceLang},
                     {QStringLiteral("targetLang"), targetLang}};
    if (!backupLang.isEmpty()) {
        body.insert(QStringLiteral("backupLang"), backupLang);
    }
    request.body = QJsonDocument(body).toJson();
    request.blockCount = entries.size();
    return request;
}

} // namespace TranslateRequest
