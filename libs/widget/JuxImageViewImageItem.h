#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QGraphicsItem>
#include <QImage>

// The picture of an image view, shown at its logical size (a high-density image counts by its
// device pixel ratio).
class JUXWIDGET_EXPORT JuxImageViewImageItem : public QGraphicsItem
{
public:
    JuxImageViewImageItem() = default;

    const QImage& image() const { return mImage; }
    // Prepares the geometry change, assigns and repaints.
    void setImage(const QImage& image);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QImage mImage;
};
