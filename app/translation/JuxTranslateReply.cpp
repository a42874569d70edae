#include "translation/JuxTranslateReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

namespace {

// "x,y;x,y;..." into the block's four corners; a broken point stays at (0, 0).
void readCorners(const QString& pos, TranslateBlock* block)
{
    QPoint* corners[4] = {&block->pt0, &block->pt1, &block->pt2, &block->pt3};
    const QStringList points = pos.split(QLatin1Char(';'));
    for (int j = 0; j < points.size() && j < 4; ++j) {
        const QStringList xy = points[j].split(QLatin1Char(','));
        if (xy.size() == 2) {
            // Truncated toward zero; values past the int range are clamped, not undefined.
            const double x = std::trunc(xy[0].toDouble());
            const double y = std::trunc(xy[1].toDouble());
            *corners[j] = QPoint(int(qBound(-2147483647.0, x, 2147483647.0)), int(qBound(-2147483647.0, y, 2147483647.0)));
        }
    }
}

} // namespace

JuxTranslateReply JuxTranslateReply::read(const QByteArray& body)
{
    JuxTranslateReply reply;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        return reply;
    }
    const QJsonObject object = document.object();
    if (object.contains(QStringLiteral("translateText"))) {
        reply.kind = Text;
        reply.resultText = object.value(QStringLiteral("translateText")).toString();
    }
    if (object.contains(QStringLiteral("renderImage"))) {
        reply.kind = Image;
        reply.renderImage = QByteArray::fromBase64(object.value(QStringLiteral("renderImage")).toString().toUtf8());
    }
    if (object.contains(QStringLiteral("translateTexts"))) {
        for (const QJsonValue& element : object.value(QStringLiteral("translateTexts")).toArray()) {
            if (!element.isObject()) {
                continue;
            }
            const QJsonObject item = element.toObject();
            TranslateBlock block;
            readCorners(item.value(QStringLiteral("pos")).toString(), &block);
            block.srcText = item.value(QStringLiteral("source")).toString();
            block.text = item.value(QStringLiteral("target")).toString();
            reply.blocks.blocks << block;
        }
    }
    return reply;
}
