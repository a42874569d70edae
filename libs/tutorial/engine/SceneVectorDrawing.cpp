#include "tutorial/engine/SceneVectorDrawing.h"

#include "utils/SvgPathData.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QXmlStreamWriter>

namespace {

void writePaths(QXmlStreamWriter& writer, const QJsonArray& paths, const QColor& color)
{
    for (const QJsonValue& value : paths) {
        const QJsonObject path = value.toObject();
        const QString data = path.value(QLatin1String("data")).toString();
        QPainterPath parsed;
        if (data.isEmpty() || !ParsePathDataFast(QStringRef(&data), parsed)) {
            continue;
        }
        const bool evenOdd = path.value(QLatin1String("windingRule")).toString() == QLatin1String("EVENODD");
        writer.writeEmptyElement(QStringLiteral("path"));
        writer.writeAttribute(QStringLiteral("d"), data);
        writer.writeAttribute(QStringLiteral("fill"), color.name());
        writer.writeAttribute(QStringLiteral("fill-opacity"), QString::number(color.alphaF()));
        writer.writeAttribute(QStringLiteral("fill-rule"), evenOdd ? QStringLiteral("evenodd") : QStringLiteral("nonzero"));
    }
}

} // namespace

QByteArray SceneVectorDrawing::document(const QJsonObject& node, const QColor& fill, const QColor& stroke,
                                        const QSizeF& paddedSize)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartElement(QStringLiteral("svg"));
    writer.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    writer.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("-16 -16 %1 %2")
                                                         .arg(paddedSize.width(), 0, 'g', 6)
                                                         .arg(paddedSize.height(), 0, 'g', 6));
    writePaths(writer, node.value(QLatin1String("fillPaths")).toArray(), fill);
    writePaths(writer, node.value(QLatin1String("strokePaths")).toArray(), stroke);
    writer.writeEndElement();
    return bytes;
}

bool SceneVectorDrawing::fits(const QSizeF& pixelSize)
{
    return pixelSize.width() >= 1 && pixelSize.height() >= 1 && pixelSize.width() <= kMaxSide &&
           pixelSize.height() <= kMaxSide && pixelSize.width() * pixelSize.height() <= double(kMaxPixels);
}

QPixmap SceneVectorDrawing::render(const QByteArray& document, const QSize& pixelSize)
{
    QPixmap pixmap(pixelSize);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(document);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
    return pixmap;
}
