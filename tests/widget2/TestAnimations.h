#pragma once

#include "widget2/ThemeControl.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// Animations off for the length of a test: every state change lands at once.
struct NoAnimations
{
    NoAnimations() { JuxWidget2::ThemeControl::instance()->setAnimationEnable(false); }
    ~NoAnimations() { JuxWidget2::ThemeControl::instance()->setAnimationEnable(true); }
};

// What a control paints itself, on a transparent image (no window background).
inline QImage paintedOnly(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
