#include "translation/TranslateV3Reply.h"

#include "translation/TranslateResultJson.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace TranslateV3Reply {

namespace {

// The texts' context, where lupdate can see it.
struct V3ReplyTexts
{
    Q_DECLARE_TR_FUNCTIONS(JuxTranslateDialog)
};

bool fail(QString* errorText, const char* text)
{
    if (errorText) {
        *errorText = V3ReplyTexts::tr(text);
    }
    return false;
}

// The first of the keys that holds a string (an empty one counts), else empty.
QString firstString(const QJsonObject& block, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QJsonValue value = block.value(QLatin1String(key));
        if (value.isString()) {
            return value.toString();
        }
    }
    return QString();
}

QString sourceTextOf(const QJsonObject& block)
{
    return firstString(block, {"sourceText", "srcText", "originalText"});
}

// Appends a block's text to one of the joined texts: an empty line goes before the first
// vertical block that follows a horizontal one.
struct JoinedText
{
    QStringList lines;
    int lastDirection = -1;

    void add(const QString& text, int direction)
    {
        if (text.isEmpty()) {
            return;
        }
        if (lastDirection == 0 && direction == 1) {
            lines << QString();
        }
        lines << text;
        lastDirection = direction;
    }
};

} // namespace

bool validate(const QJsonObject& reply, const QJsonArray& requestBlocks, QString* errorText)
{
    if (reply.value(QStringLiteral("version")).toString() != QLatin1String("v3")) {
        return fail(errorText, QT_TRANSLATE_NOOP("JuxTranslateDialog", "Response version is not v3."));
    }
    if (reply.value(QStringLiteral("srcLang")).toString().isEmpty() ||
        reply.value(QStringLiteral("dstLang")).toString().isEmpty()) {
        return fail(errorText,
                    QT_TRANSLATE_NOOP("JuxTranslateDialog", "Response language information is incomplete."));
    }
    const QJsonArray blocks = TranslateResultJson::resultBlocks(reply);
    if (blocks.size() != requestBlocks.size()) {
        return fail(errorText, QT_TRANSLATE_NOOP("JuxTranslateDialog",
                                                 "Response block count does not match the request."));
    }
    QHash<QString, QString> requestTypes;
    for (const QJsonValue& value : requestBlocks) {
        const QJsonObject block = value.toObject();
        requestTypes.insert(block.value(QStringLiteral("id")).toString(), block.value(QStringLiteral("type")).toString());
    }
    QSet<QString> seen;
    for (const QJsonValue& value : blocks) {
        const QJsonObject block = value.toObject();
        const QString id = block.value(QStringLiteral("id")).toString();
        const QString type = block.value(QStringLiteral("type")).toString();
        const QString status = block.value(QStringLiteral("status")).toString();
        if (!requestTypes.contains(id)) {
            return fail(errorText,
                        QT_TRANSLATE_NOOP("JuxTranslateDialog", "Response contains an unknown block id."));
        }
        if (seen.contains(id)) {
            return fail(errorText,
                        QT_TRANSLATE_NOOP("JuxTranslateDialog", "Response contains a duplicate block id."));
        }
        if (type != requestTypes.value(id)) {
            return fail(errorText, QT_TRANSLATE_NOOP("JuxTranslateDialog",
                                                     "Response block type does not match the request."));
        }
        const bool ok = status == QLatin1String("ok");
        if (!ok && status != QLatin1String("error")) {
            return fail(errorText,
                        QT_TRANSLATE_NOOP("JuxTranslateDialog", "Response block status is invalid."));
        }
        if (ok && type == QLatin1String("image") && block.value(QStringLiteral("sourceText")).toString().isEmpty()) {
            return fail(errorText,
                        QT_TRANSLATE_NOOP("JuxTranslateDialog",
                                          "A successful image response block is missing source text."));
        }
        if (ok && block.value(QStringLiteral("translatedText")).toString().isEmpty()) {
            return fail(errorText,
                        QT_TRANSLATE_NOOP("JuxTranslateDialog",
                                          "A successful response block is missing translated text."));
        }
        if (!ok && block.value(QStringLiteral("errorMessage")).toString().isEmpty()) {
            return fail(errorText, QT_TRANSLATE_NOOP("JuxTranslateDialog",
                                                     "A failed response block is missing an error message."));
        }
        seen.insert(id);
    }
    if (seen.size() != requestTypes.size()) {
        return fail(errorText, QT_TRANSLATE_NOOP("JuxTranslateDialog",
                                                 "Response does not contain every requested block id."));
    }
    return true;
}

QJsonObject merge(const QJsonObject& reply, const QJsonArray& requestBlocks)
{
    QJsonObject result = reply;
    QJsonArray replyBlocks = reply.value(QStringLiteral("blocks")).toArray();
    if (replyBlocks.isEmpty()) {
        replyBlocks = reply.value(QStringLiteral("items")).toArray();
    }
    if (replyBlocks.isEmpty()) {
        replyBlocks = reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("blocks")).toArray();
    }
    QHash<QString, QJsonObject> byId;
    for (const QJsonValue& value : replyBlocks) {
        const QJsonObject block = value.toObject();
        byId.insert(block.value(QStringLiteral("id")).toString(), block);
    }
    QJsonArray merged;
    JoinedText source;
    JoinedText translated;
    for (const QJsonValue& value : requestBlocks) {
        const QJsonObject request = value.toObject();
        QJsonObject block = byId.value(request.value(QStringLiteral("id")).toString());
        const int direction = request.value(QStringLiteral("textDirection")).toInt();
        for (auto it = request.constBegin(); it != request.constEnd(); ++it) {
            const QString& key = it.key();
            if (key == QLatin1String("image") || key == QLatin1String("text") || key == QLatin1String("type")) {
                continue;
            }
            if (TranslateResultJson::isGeometryKey(key) || !block.contains(key) || block.value(key).isNull()) {
                block.insert(key, it.value());
            }
        }
        const QString sourceText = sourceTextOf(block);
        const QString translatedText = firstString(block, {"translatedText", "targetText", "text"});
        block.insert(QStringLiteral("sourceText"), sourceText);
        block.insert(QStringLiteral("translatedText"), translatedText);
        source.add(sourceText, direction);
        translated.add(translatedText, direction);
        merged.append(block);
    }
    result.insert(QStringLiteral("blocks"), merged);
    result.insert(QStringLiteral("coordinateSpace"), QStringLiteral("logical"));
    if (!source.lines.isEmpty()) {
        result.insert(QStringLiteral("sourceText"), source.lines.join(QLatin1Char('\n')));
    }
    if (!translated.lines.isEmpty()) {
        result.insert(QStringLiteral("translatedText"), translated.lines.join(QLatin1Char('\n')));
    }
    return result;
}

QJsonArray refreshRequestBlocks(const QJsonObject& result, const QJsonArray& previousBlocks,
                                const BlockPicture& picture)
{
    const QJsonArray blocks = TranslateResultJson::resultBlocks(result);
    if (blocks.isEmpty()) {
        return previousBlocks;
    }
    QHash<QString, QJsonObject> previousById;
    for (const QJsonValue& value : previousBlocks) {
        const QJsonObject block = value.toObject();
        previousById.insert(block.value(QStringLiteral("id")).toString(), block);
    }
    QJsonArray refreshed;
    for (const QJsonValue& value : blocks) {
        QJsonObject block = value.toObject();
        const QString text = sourceTextOf(block);
        if (text.isEmpty()) {
            // Nothing was read from this block: send its picture again, never an empty text.
            const QString id = block.value(QStringLiteral("id")).toString();
            const QJsonObject previous = previousById.value(id);
            if (previous.value(QStringLiteral("type")).toString() == QLatin1String("image") &&
                !previous.value(QStringLiteral("image")).toString().isEmpty()) {
                refreshed.append(previous);
                continue;
            }
            const QString cut = picture ? picture(block) : QString();
            if (cut.isEmpty() || id.isEmpty()) {
                continue;
            }
            block.insert(QStringLiteral("type"), QStringLiteral("image"));
            block.insert(QStringLiteral("image"), cut);
            block.insert(QStringLiteral("recognitionSucceeded"), false);
            block.remove(QStringLiteral("text"));
            refreshed.append(block);
            continue;
        }
        block.insert(QStringLiteral("type"), QStringLiteral("text"));
        block.insert(QStringLiteral("text"), text);
        block.insert(QStringLiteral("sourceText"), text);
        block.insert(QStringLiteral("recognitionSucceeded"), true);
        block.remove(QStringLiteral("image"));
        refreshed.append(block);
    }
    return refreshed;
}

} // namespace TranslateV3Reply
