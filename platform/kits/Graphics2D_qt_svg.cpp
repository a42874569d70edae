#include "Graphics2D_qt_svg.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace tex {

namespace {

// Passes every drawing operation on to another painter unchanged, except text, which it turns
// into outlines filled with the pen's brush. The target's clip stays as the caller set it.
class OutlineTextEngine : public QPaintEngine
{
public:
    explicit OutlineTextEngine(QPainter* target) : QPaintEngine(QPaintEngine::AllFeatures), mTarget(target) {}

    bool begin(QPaintDevice*) override
    {
        mTarget->save();
        mBase = mTarget->transform();
        mBaseOpacity = mTarget->opacity();
        return true;
    }
    bool end() override
    {
        mTarget->restore();
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyTransform) {
            mTarget->setTransform(state.transform() * mBase);
        }
        if (dirty & DirtyPen) {
            mTarget->setPen(state.pen());
        }
        if (dirty & DirtyBrush) {
            mTarget->setBrush(state.brush());
        }
        if (dirty & DirtyBrushOrigin) {
            mTarget->setBrushOrigin(state.brushOrigin());
        }
        if (dirty & DirtyOpacity) {
            mTarget->setOpacity(mBaseOpacity * state.opacity());
        }
        if (dirty & DirtyHints) {
            mTarget->setRenderHints(state.renderHints());
        }
        if (dirty & DirtyCompositionMode) {
            mTarget->setCompositionMode(state.compositionMode());
        }
        if (dirty & DirtyBackground) {
            mTarget->setBackground(state.backgroundBrush());
        }
        if (dirty & DirtyBackgroundMode) {
            mTarget->setBackgroundMode(state.backgroundMode());
        }
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        QPainterPath path;
        path.addText(p, item.font(), item.text());
        mTarget->fillPath(path, mTarget->pen().brush());
    }
    void drawPath(const QPainterPath& path) override { mTarget->drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        switch (mode) {
        case PolylineMode:
            mTarget->drawPolyline(points, count);
            break;
        case ConvexMode:
            mTarget->drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
            mTarget->drawPolygon(points, count, Qt::OddEvenFill);
            break;
        case WindingMode:
            mTarget->drawPolygon(points, count, Qt::WindingFill);
            break;
        }
    }
    void drawRects(const QRectF* rects, int count) override { mTarget->drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { mTarget->drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { mTarget->drawEllipse(rect); }
    void drawPoints(const QPointF* points, int count) override { mTarget->drawPoints(points, count); }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { mTarget->drawPixmap(r, pm, sr); }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags flags) override
    {
        mTarget->drawImage(r, image, sr, flags);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override
    {
        mTarget->drawTiledPixmap(r, pm, s);
    }

private:
    QPainter* mTarget;
    QTransform mBase;
    double mBaseOpacity = 1.0;
};

// A device of the target's resolution whose painters draw through OutlineTextEngine.
class OutlineTextDevice : public QPaintDevice
{
public:
    explicit OutlineTextDevice(QPainter* target) : mEngine(target), mTargetDevice(target->device()) {}
    QPaintEngine* paintEngine() const override { return &mEngine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM:
            return int((1 << 20) * 25.4 / qMax(1, dpi()));
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return dpi();
        }
    }

private:
    int dpi() const { return mTargetDevice ? mTargetDevice->logicalDpiX() : 96; }

    mutable OutlineTextEngine mEngine;
    QPaintDevice* mTargetDevice;
};

} // namespace

Graphics2D_qt_svg::Graphics2D_qt_svg(QPainter* painter) : Graphics2D_qt(painter) {}

Graphics2D_qt_svg::~Graphics2D_qt_svg() = default;

void Graphics2D_qt_svg::renderSvg(QSvgRenderer& svg, const QRectF& target)
{
    if (!painter() || !painter()->isActive()) {
        return;
    }
    OutlineTextDevice device(painter());
    QPainter inner(&device);
    if (!inner.isActive()) {
        return;
    }
    svg.render(&inner, target);
}

} // namespace tex
