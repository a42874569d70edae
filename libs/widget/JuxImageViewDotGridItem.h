#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsItem>

// The dot pattern behind an image view's picture. It ignores the view's transform, so the dots
// keep their size in viewport pixels whatever the zoom.
class JUXWIDGET_EXPORT JuxImageViewDotGridItem : public QGraphicsItem
{
public:
    explicit JuxImageViewDotGridItem(double pixelRatio);

    double pixelRatio() const { return mPixelRatio; }
    void setPixelRatio(double ratio) { mPixelRatio = qMax(ratio, 0.01); }
    QSizeF size() const { return mSize; }
    void setSize(const QSizeF& size);
    QColor darkModeDotColor() const { return mDarkDots; }
    QColor lightModeDotColor() const { return mLightDots; }
    void setDotColors(const QColor& darkModeDots, const QColor& lightModeDots);
    const QBrush& textureBrush() const { return mBrush; }
    // Tile of round(10 x ratio) pixels with one dot of radius round(ratio) in its middle, in the
    // colour of the theme's mode.
    void rebuildTexture();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double mPixelRatio;
    QSizeF mSize;
    QBrush mBrush;
    QColor mDarkDots{55, 55, 55, 255};
    QColor mLightDots{230, 230, 230, 255};
};
