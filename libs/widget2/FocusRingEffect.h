#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QColor>
#include <QGraphicsEffect>

namespace JuxWidget2 {

// Draws a rounded ring around a widget, outside its bounds. Disabled until it has a visible
// appearance (opacity and width above 0).
class JUXWIDGET2_EXPORT FocusRingEffect : public QGraphicsEffect
{
public:
    explicit FocusRingEffect(QObject* parent = nullptr);
    ~FocusRingEffect() override;

    // Negative width and radius count as 0, the opacity is clamped to 0..1.
    void setAppearance(const QColor& color, double width, double radius, double opacity);

    QColor color() const { return mColor; }
    double width() const { return mWidth; }
    double radius() const { return mRadius; }
    double opacity() const { return mOpacity; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    QColor mColor;
    double mWidth = 2.0;
    double mRadius = 4.0;
    double mOpacity = 0.0;
};

} // namespace JuxWidget2
