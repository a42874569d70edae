#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace velmo::test {

// Draws the text as a QR code, `scale` pixels a module with a four-module quiet zone, dark on
// `light`, with its quiet zone's top-left at `origin` of the canvas.
void paintQrCode(QImage& canvas, const QString& text, QPoint origin, int scale, QColor light = Qt::white);

} // namespace velmo::test
