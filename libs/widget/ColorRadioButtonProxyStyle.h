#pragma once

#include <QProxyStyle>

// Draws a ColorRadioButton's indicator as its colour swatch; everything else is the wrapped style's.
class ColorRadioButtonProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ColorRadioButtonProxyStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
