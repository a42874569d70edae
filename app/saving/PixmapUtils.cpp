#include "saving/PixmapUtils.h"

#include "saving/PaintFlags.h"
#include "saving/SettingRead.h"
#include "utils/LargePixelBuffer.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// Everything that only exists for editing: selection, its mask, control box, info, indicator
// lines, item boards, tool tips and the transparent layer.
constexpr int kExportFlags = QPainterFlag::NoRectSelection | QPainterFlag::NoRectSelectionMask |
                             QPainterFlag::NoRectSelectionCtrlbox | QPainterFlag::NoRectSelectionInfo |
                             QPainterFlag::NoRectSelectionMouseIndicatorLine | QPainterFlag::NoItemBoard |
                             QPainterFlag::NoToolTips | QPainterFlag::NoTransparentLayer;

enum MagnifierContent
{
    ContentScreenshotBorder = 8,
    ContentScreenshotControlPoint = 16,
    ContentMark = 32,
    ContentMarkControlLine = 64,
};

// A rendering into a picture draws with the render hints of the scene's view, so that what the
// marks leave to the painter (a picture put down between pixels, smoothed or not) comes out as
// the screen shows it; `fallback` without a view.
void paintAsTheView(QPainter& painter, QGraphicsScene* scene, QPainter::RenderHints fallback)
{
    const QList<QGraphicsView*> views = scene ? scene->views() : QList<QGraphicsView*>();
    const QPainter::RenderHints hints = views.isEmpty() ? fallback : views.first()->renderHints();
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(hints, true);
}

QPixmap transparentLike(const QPixmap& model)
{
    QPixmap out(model.size());
    out.setDevicePixelRatio(model.devicePixelRatio());
    out.fill(Qt::transparent);
    return out;
}

} // namespace

int MagnifierPaintFlags()
{
    const int content = ReadIntSetting(QStringLiteral("Screenshot.MagnifierContent"), 239);
    int flags = QPainterFlag::NoRectSelectionMask | QPainterFlag::NoRectSelectionInfo |
                QPainterFlag::NoRectSelectionMouseIndicatorLine | QPainterFlag::NoMagnifierSubItems;
    if (!(content & ContentScreenshotBorder)) {
        flags |= QPainterFlag::NoRectSelection;
    }
    if (!(content & ContentScreenshotControlPoint)) {
        flags |= QPainterFlag::NoRectSelectionCtrlbox;
    }
    if (!(content & ContentMark)) {
        flags |= QPainterFlag::NoEditItem;
    }
    if (!(content & ContentMarkControlLine)) {
        flags |= QPainterFlag::NoItemBoard;
    }
    return flags;
}

QPixmap RenderToPixmap(QGraphicsScene* scene, const RenderCallback& render, const QRect& source,
                       double pixelRatio, double opacity, double cornerRadius, const QTransform& transform)
{
    const QRect r = transform.mapRect(source);
    QPixmap pixmap(int(r.width() * pixelRatio), int(r.height() * pixelRatio));
    pixmap.setDevicePixelRatio(pixelRatio);
    QPainterFlag::SetPaintFlags(scene, kExportFlags);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        paintAsTheView(painter, scene, painter.renderHints());
        painter.setTransform(transform, false);
        if (render) {
            render(&painter, QRectF(0, 0, source.width(), source.height()), source, Qt::KeepAspectRatio);
        }
    }
    QPainterFlag::SetPaintFlags(scene, 0);

    if (cornerRadius != 0) {
        QPixmap rounded = transparentLike(pixmap);
        QPainter painter(&rounded);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(r.translated(-r.topLeft())), cornerRadius, cornerRadius,
                                Qt::AbsoluteSize);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.drawPixmap(0, 0, pixmap);
        painter.end();
        pixmap = rounded;
    }
    if (opacity != 1) {
        QPixmap faded = transparentLike(pixmap);
        QPainter painter(&faded);
        painter.setOpacity(opacity);
        painter.drawPixmap(0, 0, pixmap);
        painter.end();
        pixmap = faded;
    }
    return pixmap;
}

QPixmap RenderSceneToPixmap(QGraphicsScene* scene, const QRect& source, double pixelRatio, double opacity,
                            double cornerRadius, const QTransform& transform)
{
    auto render = [scene](QPainter* painter, const QRectF& target, const QRect& src,
                          Qt::AspectRatioMode mode) {
        if (scene) {
            scene->render(painter, target, QRectF(src), mode);
        }
    };
    return RenderToPixmap(scene, render, source, pixelRatio, opacity, cornerRadius, transform);
}

QPixmap RenderViewToPixmap(QGraphicsView* view, const QRect& source, double pixelRatio, double opacity,
                           double cornerRadius)
{
    auto render = [view](QPainter* painter, const QRectF& target, const QRect& src,
                         Qt::AspectRatioMode mode) {
        if (view) {
            view->render(painter, target, src, mode);
        }
    };
    return RenderToPixmap(view ? view->scene() : nullptr, render, source, pixelRatio, opacity, cornerRadius,
                          QTransform());
}

namespace PixmapUtilsRender {

// The region of a RenderSceneImage and its picture's size (empty sizes replaced).
void resolveRegion(QGraphicsScene* scene, QSize& size, QRectF& region)
{
    if (region.isEmpty() && scene) {
        region = scene->property("SceneRect").toRectF();
    }
    if (size.isEmpty()) {
        size = region.size().toSize();
    }
}

// Paints the region of the scene over the whole device, within `clip` when it is not empty.
void renderRegion(QPaintDevice& device, QGraphicsScene* scene, QRectF region, int flags, const QRect& clip)
{
    QPainterFlag::SetPaintFlags(scene, flags | QPainterFlag::NoToolTips);
    QPainter painter(&device);
    if (!clip.isEmpty()) {
        painter.setClipRect(clip);
    }
    paintAsTheView(painter, scene, QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    scene->render(&painter, QRectF(0, 0, device.width(), device.height()), region, Qt::KeepAspectRatio);
}

// Paints the region of the scene into a device of the size, cleared to transparency first.
template <class Device> void paintRegion(Device& device, QGraphicsScene* scene, QRectF region, int flags)
{
    device.fill(Qt::transparent);
    if (!scene) {
        return;
    }
    renderRegion(device, scene, region, flags, QRect());
    QPainterFlag::SetPaintFlags(scene, 0);
}

} // namespace PixmapUtilsRender

QPixmap RenderSceneImage(QGraphicsScene* scene, QSize size, QRectF region, int flags)
{
    PixmapUtilsRender::resolveRegion(scene, size, region);
    if (size.isEmpty()) {
        qWarning() << "[RenderSceneImage] nothing to render, size" << size;
        return QPixmap();
    }
    QPixmap pixmap(size);
    pixmap.setDevicePixelRatio(1.0);
    PixmapUtilsRender::paintRegion(pixmap, scene, region, flags);
    return pixmap;
}

QImage RenderSceneToImage(QGraphicsScene* scene, QRectF region, int flags, QSize size)
{
    PixmapUtilsRender::resolveRegion(scene, size, region);
    if (size.isEmpty()) {
        qWarning() << "[RenderSceneToImage] nothing to render, size" << size;
        return QImage();
    }
    QImage image = LargePixelBuffer::image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        qWarning() << "[RenderSceneToImage] out of memory for" << size;
        return QImage();
    }
    PixmapUtilsRender::paintRegion(image, scene, region, flags);
    return image;
}

void RenderSceneRows(QGraphicsScene* scene, QRectF region, int flags, QImage& target, int top, int bottom)
{
    QSize size;
    PixmapUtilsRender::resolveRegion(scene, size, region);
    const QRect rows = QRect(0, top, target.width(), bottom - top).intersected(target.rect());
    if (size != target.size() || target.depth() != 32 || rows.isEmpty()) {
        return;
    }
    // The whole picture's mapping clipped to the rows: every pixel comes out as in one rendering.
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(target.scanLine(y)), target.width(), QRgb(0));
    }
    if (!scene) {
        return;
    }
    const int outer = QPainterFlag::GetPaintFlags(scene);
    PixmapUtilsRender::renderRegion(target, scene, region, flags, rows);
    QPainterFlag::SetPaintFlags(scene, outer);
}

QPixmap RenderMagnifierSource(QGraphicsScene* scene, const QRect& region)
{
    if (region.isEmpty()) {
        return QPixmap();
    }
    QPixmap pixmap(region.size());
    pixmap.setDevicePixelRatio(1.0);
    // Where the scene paints nothing the loupe shows transparency, not stale memory.
    pixmap.fill(Qt::transparent);
    if (!scene) {
        return pixmap;
    }
    QPainterFlag::SetPaintFlags(scene, MagnifierPaintFlags());
    {
        QPainter painter(&pixmap);
        QRectF target(0, 0, region.width(), region.height());
        QRectF source(region);
        const QList<QGraphicsView*> views = scene->views();
        if (!views.isEmpty()) {
            const QTransform t = views.first()->transform();
            const QTransform inverse = t.inverted();
            target = inverse.mapRect(target);
            source = inverse.mapRect(source);
            painter.setTransform(t);
        }
        scene->render(&painter, target, source, Qt::KeepAspectRatio);
    }
    QPainterFlag::SetPaintFlags(scene, 0);
    return pixmap;
}

QString FormatPointText(QPoint point)
{
    return QStringLiteral("(%1 , %2)").arg(point.x(), 4).arg(point.y(), 4);
}

double StepValue(double value, double step, double minimum, double maximum)
{
    if (step == 0) {
        return qMin(maximum, qMax(minimum, value));
    }
    const double perUnit = 1.0 / step;
    const int n = qRound(value * perUnit);
    double result = n / perUnit + step;
    result = qMax(minimum, result);
    result = qMin(maximum, result);
    return result;
}

QPointF SnapPointToAngle(const QPointF& centre, const QPointF& point, double stepDegrees)
{
    const QPointF d = point - centre;
    if (stepDegrees == 0) {
        return point;
    }
    const double angle = std::atan2(d.y(), d.x()) * 180.0 / kPi;
    const int n = qRound(angle / stepDegrees);
    const double length = std::sqrt(d.x() * d.x() + d.y() * d.y());
    const double a = n * stepDegrees * kPi / 180.0;
    return centre + QPointF(std::cos(a) * length, std::sin(a) * length);
}

double VectorAngleDegrees(const QPointF& vector)
{
    return std::atan2(vector.y(), vector.x()) * 180.0 / kPi;
}
