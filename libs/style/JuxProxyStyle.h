#pragma once

#include <QProxyStyle>

// The application style the theme installs: the platform's default style, with check boxes,
// radio buttons, menu check marks and item-view drop indicators drawn in the theme's colours.
class JuxProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void drawCheckBox(const QStyleOption* option, QPainter* painter) const;
    void drawMenuCheckMark(const QStyleOption* option, QPainter* painter) const;
    void drawRadioButton(const QStyleOption* option, QPainter* painter) const;
    void drawItemDrop(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
};
