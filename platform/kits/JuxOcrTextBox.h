#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

class QDataStream;

namespace JuxOcr {

// A rectangle turned about its centre: the box of a text line that need not run horizontally.
struct VELMOPLATFORMKITS_EXPORT RotatedRect
{
    QPointF center;
    QSizeF size;
    double angle = 0.0; // degrees, clockwise on screen (Qt's y axis points down)
};

// The four corners of a text line's box in the order top-left, top-right, bottom-right,
// bottom-left as seen along the text, so the first edge runs with the writing direction.
class VELMOPLATFORMKITS_EXPORT TextBox
{
public:
    TextBox() = default;
    explicit TextBox(const QPolygonF& corners);
    // An upright box; `vertical` turns it a quarter so that its own x axis runs downwards.
    static TextBox fromRect(const QRectF& rect, bool vertical);

    const QPolygonF& corners() const { return m_corners; }
    bool isValid() const { return m_corners.size() == 4; }
    RotatedRect toRotatedRect() const;
    QRectF boundingRect() const;

    bool operator==(const TextBox& other) const { return m_corners == other.m_corners; }

private:
    QPolygonF m_corners;
};

} // namespace JuxOcr
