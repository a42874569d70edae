#pragma once

#include "tutorial/VelmoTutorialGlobal.h"

#include <QByteArray>
#include <QColor>
#include <QJsonObject>
#include <QPixmap>
#include <QSize>
#include <QSizeF>

// The vector outlines of a scene node ("fillPaths", "strokePaths") as an SVG document, and that
// document rendered to a pixmap.
class VELMOTUTORIAL_EXPORT SceneVectorDrawing
{
public:
    // Margin in design units around the node's box, for strokes that reach over its edge.
    static constexpr double kMargin = 16.0;
    // Larger drawings are not rendered: a damaged file must not make us allocate gigabytes.
    static constexpr int kMaxSide = 8192;
    static constexpr qint64 kMaxPixels = 16 * 1024 * 1024;

    // An SVG document over the padded box; path data that does not parse is left out.
    static QByteArray document(const QJsonObject& node, const QColor& fill, const QColor& stroke,
                               const QSizeF& paddedSize);
    // Whether a drawing of that many pixels may be rendered.
    static bool fits(const QSizeF& pixelSize);
    // The document rendered over a transparent pixmap of the pixel size.
    static QPixmap render(const QByteArray& document, const QSize& pixelSize);
};
