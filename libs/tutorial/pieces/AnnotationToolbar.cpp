#include "tutorial/pieces/AnnotationToolbar.h"

#include "tutorial/pieces/AnnotationNodes.h"

#include <QJsonObject>
#include <QRectF>
#include <QSet>

AnnotationToolbar::AnnotationToolbar(const QJsonArray& sceneNodes, const QVector<int>& frameSources,
                                     QWidget* parent)
    : MotionGraphic(centredTexts(sceneNodes, frameSources), frameSources, parent, false)
{
}

QJsonArray AnnotationToolbar::centredTexts(const QJsonArray& sceneNodes, const QVector<int>& frameSources)
{
    using namespace AnnotationNodes;
    QJsonArray copy = sceneNodes;
    QVector<int> stack = frameSources;
    QSet<int> visited;
    while (!stack.isEmpty()) {
        const int i = stack.takeLast();
        if (i < 0 || i >= sceneNodes.size() || visited.contains(i)) {
            continue;
        }
        visited.insert(i);
        const QJsonObject parentNode = nodeAt(sceneNodes, i);
        const QRectF parentRect = rectOf(parentNode);
        const QVector<int> children = childrenOf(parentNode);
        for (int c : children) {
            stack.append(c);
            QJsonObject child = nodeAt(sceneNodes, c);
            if (child.value(QLatin1String("type")).toString() != QLatin1String("TEXT")) {
                continue;
            }
            QRectF textRect = rectOf(child);
            QRectF area(0, 0, parentRect.width(), parentRect.height());
            for (int s : children) {
                if (s == c) {
                    continue;
                }
                const QRectF sRect = rectOf(nodeAt(sceneNodes, s));
                if (sRect.contains(textRect)) {
                    area = area.intersected(sRect);
                } else if (sRect.right() > textRect.left() && textRect.right() > sRect.left()) {
                    if (textRect.top() >= sRect.bottom()) {
                        area.setTop(std::max(sRect.bottom(), area.top()));
                    } else if (sRect.top() >= textRect.bottom()) {
                        area.setBottom(std::min(sRect.top(), area.bottom()));
                    }
                }
            }
            QJsonObject textObject = child.value(QLatin1String("text")).toObject();
            textObject.insert(QStringLiteral("vertical"), QStringLiteral("CENTER"));
            if (MotionGraphic::iconForText(textObject.value(QLatin1String("value")).toString()).isNull()) {
                textRect.setHeight(area.height());
            }
            textRect.moveCenter(QPointF(textRect.center().x(), area.center().y()));
            child.insert(QStringLiteral("rect"),
                         QJsonArray{textRect.x(), textRect.y(), textRect.width(), textRect.height()});
            child.insert(QStringLiteral("text"), textObject);
            copy.replace(c, child);
        }
    }
    return copy;
}
