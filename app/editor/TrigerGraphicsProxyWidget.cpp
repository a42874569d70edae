#include "editor/TrigerGraphicsProxyWidget.h"

#include "saving/PaintFlags.h"

#include <QGraphicsScene>

TrigerGraphicsProxyWidget::TrigerGraphicsProxyWidget(QGraphicsItem* parent, Qt::WindowFlags flags)
    : QGraphicsProxyWidget(parent, flags)
{
}

TrigerGraphicsProxyWidget::~TrigerGraphicsProxyWidget() = default;

void TrigerGraphicsProxyWidget::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                      QWidget* widget)
{
    if (QPainterFlag::GetPaintFlags(scene()) & QPainterFlag::NoRectSelectionInfo) {
        return;
    }
    QGraphicsProxyWidget::paint(painter, option, widget);
}

TrigerGraphicsProxyWidget* createTrigerGraphicsProxyWidget(QGraphicsScene* scene, QWidget* widget,
                                                           Qt::WindowFlags flags)
{
    auto* proxy = new TrigerGraphicsProxyWidget(nullptr, flags);
    proxy->setWidget(widget);
    if (scene) {
        scene->addItem(proxy);
    }
    return proxy;
}
