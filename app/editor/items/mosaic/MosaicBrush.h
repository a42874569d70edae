#pragma once

#include <QBrush>
#include <QImage>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QVariant>

class MosaicBlurJob;
class QGraphicsItem;
class QGraphicsScene;
class QPainter;
class QWidget;

// What a mosaic item asks the scene for: its mode and strengths, the area it covers (scene
// coordinates), its z value and whether it has the focus.
struct MosaicBrushRequest
{
    int mode = -1;
    double mosaicStrength = -1;
    double blurStrength = -1;
    QRectF rect;
    double zValue = 0;
    bool focused = false;
};

// The canvas below the items of one z value over a rectangle of the scene, rendered once for the
// many brushes cut from it (the regions of an auto mosaic).
struct MosaicSource
{
    QImage image;
    QRect rect;
    double zValue = 0;

    // Renders it; null image outside a canvas scene.
    static MosaicSource render(QGraphicsScene* scene, double zValue, const QRect& rect);
    bool serves(const MosaicBrushRequest& request) const;
};

// The brush that shows the canvas below a mosaic item pixelated, blurred or as the red smart
// erase placeholder, in scene coordinates. Focused, it covers the whole canvas, so the item can
// move without a rebuild; else only the request's rectangle. Empty outside a canvas scene.
// With a job, a large blur comes as a draft at once and exactly later through the job (which
// any new brush of the item's supersedes); without one it is made exactly here, from `source`
// when it holds the request's rectangle at its z value (no rendering of its own).
QBrush buildMosaicBrush(const MosaicBrushRequest& request, QGraphicsScene* scene, MosaicBlurJob* later = nullptr,
                        const MosaicSource* source = nullptr);

namespace MosaicBrush {

// The saved strengths held to what the panel offers; not-a-number reads as 0 (no effect).
double mosaicStrength(const QVariant& value);
double blurStrength(const QVariant& value);
// Whether a paint of the item is for a picture that leaves the editor (an export), which must not
// show a draft; the views and the loupe may show it for the moment the exact blur takes.
bool paintsForExport(const QGraphicsItem* item, const QPainter* painter, const QWidget* widget);
// The annotations above `item` that show it (mosaics, magnifiers) read it again.
void refreshAnnotationsAbove(QGraphicsItem* item);
// A scene-coordinate brush for painting in the coordinates of an item at scenePos.
QBrush toItemCoordinates(const QBrush& brush, QPointF scenePos);
// Inpaints image where mask is white through the smart editing tools; null on failure (logged).
QImage inpaint(const QImage& image, const QImage& mask);

} // namespace MosaicBrush
