#pragma once

#include <QGraphicsPathItem>
#include <QPainter>

// A path item drawn with antialiasing (the marker's leader line to its label).
class AntiAliasGraphicsPathItem : public QGraphicsPathItem
{
public:
    using QGraphicsPathItem::QGraphicsPathItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        painter->setRenderHint(QPainter::Antialiasing, true);
        QGraphicsPathItem::paint(painter, option, widget);
    }
};
