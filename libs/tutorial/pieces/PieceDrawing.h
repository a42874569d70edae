#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

// Small drawing steps shared by the scene pieces, in design units.
namespace PieceDrawing {

// A filled rounded rectangle without an outline.
inline void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, radius, radius);
}

// The solid outline pen of the pieces' frames: square caps, bevel joins.
inline QPen framePen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// An outline of the rectangle without fill.
inline void strokeRect(QPainter& painter, const QRectF& rect, const QColor& colour, double width)
{
    painter.setPen(framePen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

} // namespace PieceDrawing
