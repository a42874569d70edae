#pragma once

#include "editor/items/serial/SerialNumberFormat.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

// How a numbered badge is written and drawn: the five number formats, the badge outlines of the
// six styles, the pointer towards a target and the painting. Shared by the marker item, the
// marker tool's cursor and the style previews; stateless.
namespace SerialMarkerDrawing {

double markerPenWidth(double size);
// The text-size factor of "Serial text size" and the pointer-size factor of "Serial arrow size".
double textSizeFactor();
double arrowSizeFactor();
QPainterPath roundedTrianglePath(const QPointF& centre, double radius);
// The badge outline for a marker of size s; the text box goes to textRect and the largest
// fitting pixel size to font. With pointerPath the pointer is returned there, else merged.
QPainterPath buildMarkerPath(double size, const QString& text, const QPointF& centre, const QPointF& tip,
                             QRectF* textRect, QFont* font, int arrowType, bool quickPointer,
                             QPainterPath* pointerPath, int style);
void paintMarker(double size, QPainter* painter, const QPainterPath& markerPath, const QColor& markerColor,
                 int style, const QString& text, const QRectF& textRect, const QFont& font,
                 const QString& outlineMode, const QColor& outlineColor, const QPainterPath& pointerPath);
// A preview of the next marker filling a small widget (the tool's badge and style buttons), in
// the theme's icon colour and the tool's number format and label font.
void paintSerialPreview(int number, int style, QWidget* target);

} // namespace SerialMarkerDrawing
