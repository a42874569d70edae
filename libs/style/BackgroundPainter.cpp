#include "style/BackgroundPainter.h"

#include "style/BackgroundParser.h"
#include "style/GradientRenderer.h"

#include <QDebug>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPaintDeviceWindow>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

#include <atomic>
#include <climits>
#include <cmath>

namespace {

constexpr int kParseCacheEntries = 16;
constexpr int kImageCacheEntries = 8;
constexpr qint64 kImageCacheBytes = 33554432;
constexpr qint64 kCacheableBytes = 134217728;
constexpr int kBlock = 2048;
constexpr double kMaxExactInteger = 9007199254740991.0;

struct ParseCacheEntry
{
    QString css;
    BackgroundSpec spec;
    QString error;
    bool valid = false;
    bool warned = false;
};

struct ImageCacheEntry
{
    QString css;
    QSize size;
    qint64 dprKey = 65536;
    QImage image;
};

struct ImageSize
{
    bool valid = false;
    int width = 0;
    int height = 0;
    double bytes = 0;
};

ImageSize imageSizeFor(const QSizeF& logical, double sx, double sy)
{
    ImageSize s;
    const double w = std::ceil(logical.width() * sx);
    const double h = std::ceil(logical.height() * sy);
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w > INT_MAX || h > INT_MAX ||
        !std::isfinite(w * h * 4)) {
        return s;
    }
    s.valid = true;
    s.width = static_cast<int>(w);
    s.height = static_cast<int>(h);
    s.bytes = w * h * 4;
    return s;
}

void clipOutExclusion(QPainter* painter, const QRect& rect, const QRect& exclude)
{
    const QRect x = rect & exclude;
    if (x.isEmpty()) {
        return;
    }
    painter->setClipRegion(QRegion(rect) - QRegion(x), Qt::IntersectClip);
}

QRect shrinkExclusion(const QRect& rect, const QRect& exclude, double sx, double sy, double margin)
{
    const QRect x = rect & exclude;
    if (x.isEmpty() || !std::isfinite(sx) || !std::isfinite(sy) || !(sx > 0) || !(sy > 0)) {
        return {};
    }
    const double mx = std::ceil(margin / sx);
    const double my = std::ceil(margin / sy);
    if (!std::isfinite(mx) || !std::isfinite(my) || mx > INT_MAX || my > INT_MAX || !(mx < x.width() / 2.0) ||
        !(my < x.height() / 2.0)) {
        return {};
    }
    const int dx = qMax(static_cast<int>(mx), 1);
    const int dy = qMax(static_cast<int>(my), 1);
    return x.adjusted(dx, dy, -dx, -dy);
}

double areaOf(const QRect& r)
{
    return double(r.width()) * double(r.height());
}

void drawImageOnto(QPainter* painter, const QRectF& target, const QImage& image, const QRect& rect,
                   const QRect& drawingExclusion)
{
    if (drawingExclusion.isEmpty()) {
        painter->drawImage(target, image, QRectF(image.rect()));
        return;
    }
    painter->save();
    clipOutExclusion(painter, rect, drawingExclusion);
    painter->drawImage(target, image, QRectF(image.rect()));
    painter->restore();
}

QPainterPath deviceBoundsPath(QPainter* painter, double dpr, int* systemClipRects)
{
    QPainterPath path;
    QPaintEngine* engine = painter->paintEngine();
    const QRegion systemClip = engine ? engine->systemClip() : QRegion();
    *systemClipRects = systemClip.rectCount();
    if (!systemClip.isEmpty()) {
        path.addRegion(systemClip);
        return path;
    }
    QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
    if (!device) {
        return path;
    }
    const bool scaled = device->devType() == QInternal::Widget || dynamic_cast<QPaintDeviceWindow*>(device);
    const double f = scaled ? dpr : 1.0;
    path.addRect(QRectF(0, 0, device->width() * f, device->height() * f));
    return path;
}

QPolygonF quadOf(const QRectF& r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// Device pixels per logical unit of a projective transform around a point, per axis.
bool projectiveScale(const QTransform& t, const QPointF& p, double* sx, double* sy)
{
    const double x = p.x();
    const double y = p.y();
    const double X = t.m11() * x + t.m21() * y + t.dx();
    const double Y = t.m12() * x + t.m22() * y + t.dy();
    const double w = t.m13() * x + t.m23() * y + t.m33();
    if (std::abs(w) <= 1e-12) {
        return false;
    }
    const double w2 = w * w;
    const double ax = std::hypot((t.m11() * w - X * t.m13()) / w2, (t.m12() * w - Y * t.m13()) / w2);
    const double ay = std::hypot((t.m21() * w - X * t.m23()) / w2, (t.m22() * w - Y * t.m23()) / w2);
    if (!std::isfinite(ax) || !std::isfinite(ay)) {
        return false;
    }
    *sx = ax;
    *sy = ay;
    return true;
}

} // namespace

class BackgroundPainterPrivate
{
public:
    QMutex mutex;
    QVector<ParseCacheEntry> parseCache;
    QVector<ImageCacheEntry> imageCache;
    ImageCacheEntry largeImage;
    qint64 imageCacheBytes = 0;
    std::atomic<int> renderedImages{0};

    bool parseCached(const QString& css, BackgroundSpec* spec, QString* error, bool log);
    QImage cachedImage(const QString& css, const QSize& size, double dpr);
    QImage findImageLocked(const QString& css, const QSize& size, qint64 dprKey);
    void insertImageLocked(const ImageCacheEntry& entry);
    QImage renderImage(const BackgroundSpec& spec, const QSize& size, double dpr);

    void paintColor(QPainter* painter, const QRect& rect, const QColor& color, const QRect& exclude);
    void paintCss(QPainter* painter, const QRect& rect, const QString& css, const QRect& exclude);
    void paintOneOff(QPainter* painter, const QRect& rect, const QString& css, const ImageSize& size,
                     const QRect& inner, const QRect& drawing);
    void paintDeviceTiles(QPainter* painter, const QRect& rect, const QString& css, double dpr, bool plain,
                          double sx, double sy, const QRect& inner, const QRect& drawing);
};

bool BackgroundPainterPrivate::parseCached(const QString& css, BackgroundSpec* spec, QString* error, bool log)
{
    QString warning;
    bool valid = false;
    auto apply = [&](ParseCacheEntry& entry) {
        valid = entry.valid;
        if (valid && spec) {
            *spec = entry.spec;
        }
        if (error) {
            *error = entry.error;
        }
        if (!entry.valid && log && !entry.warned) {
            entry.warned = true;
            warning = entry.error;
        }
    };
    auto findLocked = [this](const QString& text) {
        for (int i = parseCache.size() - 1; i >= 0; --i) {
            if (parseCache.at(i).css == text) {
                if (i != parseCache.size() - 1) {
                    parseCache.append(parseCache.takeAt(i));
                }
                return true;
            }
        }
        return false;
    };
    {
        QMutexLocker lock(&mutex);
        if (!findLocked(css)) {
            // Parse outside the lock; another thread may have stored the same text meanwhile.
            lock.unlock();
            ParseCacheEntry entry;
            entry.css = css;
            entry.valid = parseBackground(css, &entry.spec, &entry.error);
            lock.relock();
            if (!findLocked(css)) {
                if (parseCache.size() >= kParseCacheEntries) {
                    parseCache.removeFirst();
                }
                parseCache.append(entry);
            }
        }
        apply(parseCache.last());
    }
    if (!warning.isEmpty()) {
        qWarning().noquote() << "[BackgroundPainterPrivate::parseCached]" << warning;
    }
    return valid;
}

QImage BackgroundPainterPrivate::findImageLocked(const QString& css, const QSize& size, qint64 dprKey)
{
    if (!largeImage.image.isNull() && largeImage.css == css && largeImage.size == size &&
        largeImage.dprKey == dprKey) {
        return largeImage.image;
    }
    for (int i = imageCache.size() - 1; i >= 0; --i) {
        const ImageCacheEntry& entry = imageCache.at(i);
        if (!entry.image.isNull() && entry.css == css && entry.size == size && entry.dprKey == dprKey) {
            if (i != imageCache.size() - 1) {
                imageCache.append(imageCache.takeAt(i));
            }
            return imageCache.last().image;
        }
    }
    return {};
}

void BackgroundPainterPrivate::insertImageLocked(const ImageCacheEntry& entry)
{
    const qint64 bytes = entry.image.sizeInBytes();
    if (bytes > kImageCacheBytes) {
        largeImage = entry;
        return;
    }
    while (!imageCache.isEmpty() &&
           (imageCache.size() >= kImageCacheEntries || imageCacheBytes + bytes > kImageCacheBytes)) {
        imageCacheBytes -= imageCache.first().image.sizeInBytes();
        imageCache.removeFirst();
    }
    imageCache.append(entry);
    imageCacheBytes += bytes;
}

QImage BackgroundPainterPrivate::renderImage(const BackgroundSpec& spec, const QSize& size, double dpr)
{
    const ImageSize pixels = imageSizeFor(QSizeF(size), dpr, dpr);
    if (!pixels.valid) {
        return {};
    }
    QImage image(pixels.width, pixels.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::transparent);
    const double fx = double(pixels.width) / size.width();
    const double fy = double(pixels.height) / size.height();
    const QRectF box(0, 0, size.width(), size.height());
    QPainter painter(&image);
    painter.scale(fx, fy);
    if (pixels.bytes <= kImageCacheBytes) {
        velmo::style::paintLayers(&painter, box, spec, QSizeF(fx, fy), box);
    } else {
        for (int y = 0; y < pixels.height; y += kBlock) {
            for (int x = 0; x < pixels.width; x += kBlock) {
                const QRectF block(x / fx, y / fy, qMin(kBlock, pixels.width - x) / fx,
                                   qMin(kBlock, pixels.height - y) / fy);
                velmo::style::paintLayers(&painter, box, spec, QSizeF(fx, fy), block);
            }
        }
    }
    ++renderedImages;
    return image;
}

QImage BackgroundPainterPrivate::cachedImage(const QString& css, const QSize& size, double dpr)
{
    const qint64 dprKey = qRound64(dpr * 65536);
    {
        QMutexLocker lock(&mutex);
        const QImage hit = findImageLocked(css, size, dprKey);
        if (!hit.isNull()) {
            return hit;
        }
    }
    BackgroundSpec spec;
    if (!parseCached(css, &spec, nullptr, true)) {
        return {};
    }
    const QImage image = renderImage(spec, size, dpr);
    if (image.isNull()) {
        qWarning() << "[BackgroundPainterPrivate::cachedImage] Failed to render image for" << size << "at DPR"
                   << dpr;
        return {};
    }
    QMutexLocker lock(&mutex);
    const QImage stored = findImageLocked(css, size, dprKey);
    if (!stored.isNull()) {
        return stored;
    }
    insertImageLocked({css, size, dprKey, image});
    return image;
}

void BackgroundPainterPrivate::paintColor(QPainter* painter, const QRect& rect, const QColor& color,
                                          const QRect& exclude)
{
    if (!painter || !painter->isActive() || rect.isEmpty() || !color.isValid()) {
        return;
    }
    const QRect x = rect & exclude;
    if (x == rect) {
        return;
    }
    if (x.isEmpty()) {
        painter->fillRect(rect, color);
        return;
    }
    painter->save();
    clipOutExclusion(painter, rect, exclude);
    painter->fillRect(rect, color);
    painter->restore();
}

void BackgroundPainterPrivate::paintOneOff(QPainter* painter, const QRect& rect, const QString& css,
                                           const ImageSize& size, const QRect& inner, const QRect& drawing)
{
    BackgroundSpec spec;
    if (!parseCached(css, &spec, nullptr, true)) {
        return;
    }
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return;
    }
    image.fill(Qt::transparent);
    const double fx = double(size.width) / rect.width();
    const double fy = double(size.height) / rect.height();
    {
        QPainter p(&image);
        p.setTransform(QTransform(fx, 0, 0, fy, -rect.left() * fx, -rect.top() * fy));
        clipOutExclusion(&p, rect, inner);
        velmo::style::paintLayers(&p, QRectF(rect), spec, QSizeF(fx, fy), QRectF(rect));
    }
    drawImageOnto(painter, QRectF(rect), image, rect, drawing);
}

void BackgroundPainterPrivate::paintDeviceTiles(QPainter* painter, const QRect& rect, const QString& css,
                                                double dpr, bool plain, double sx, double sy,
                                                const QRect& inner, const QRect& drawing)
{
    BackgroundSpec spec;
    if (!parseCached(css, &spec, nullptr, true) || !painter->device()) {
        return;
    }
    const QTransform dt = painter->deviceTransform();
    bool invertible = false;
    const QTransform inverse = dt.inverted(&invertible);
    if (!invertible) {
        return;
    }
    int systemClipRects = 0;
    const QPainterPath bounds = deviceBoundsPath(painter, dpr, &systemClipRects);
    QRectF visible = QRectF(rect) & inverse.mapRect(bounds.boundingRect());
    if (painter->hasClipping()) {
        visible &= painter->clipBoundingRect();
    }
    if (visible.isEmpty()) {
        return;
    }

    if (plain && systemClipRects <= 1) {
        const double W = std::ceil(visible.width() * sx);
        const double H = std::ceil(visible.height() * sy);
        if (!std::isfinite(W) || !std::isfinite(H) || W < 1 || H < 1 || W > kMaxExactInteger ||
            H > kMaxExactInteger) {
            return;
        }
        const double fx = W / visible.width();
        const double fy = H / visible.height();
        for (double y0 = 0; y0 < H; y0 += kBlock) {
            for (double x0 = 0; x0 < W; x0 += kBlock) {
                const double x1 = qMin(x0 + kBlock, W);
                const double y1 = qMin(y0 + kBlock, H);
                const QRectF tile(visible.left() + x0 / fx, visible.top() + y0 / fy, (x1 - x0) / fx,
                                  (y1 - y0) / fy);
                if (!inner.isEmpty() && QRectF(inner).contains(tile)) {
                    continue;
                }
                const double px0 = qMax(x0 - 1, 0.0);
                const double py0 = qMax(y0 - 1, 0.0);
                const double px1 = qMin(x1 + 1, W);
                const double py1 = qMin(y1 + 1, H);
                QImage image(int(px1 - px0), int(py1 - py0), QImage::Format_ARGB32_Premultiplied);
                if (image.isNull()) {
                    continue;
                }
                image.fill(Qt::transparent);
                const QRectF box(visible.left() + px0 / fx, visible.top() + py0 / fy, (px1 - px0) / fx,
                                 (py1 - py0) / fy);
                {
                    QPainter p(&image);
                    p.setTransform(QTransform(fx, 0, 0, fy, -box.left() * fx, -box.top() * fy));
                    clipOutExclusion(&p, rect, inner);
                    velmo::style::paintLayers(&p, QRectF(rect), spec, QSizeF(fx, fy), box);
                }
                painter->save();
                painter->setClipRect(tile, Qt::IntersectClip);
                clipOutExclusion(painter, rect, drawing);
                painter->drawImage(box, image, QRectF(image.rect()));
                painter->restore();
            }
        }
        return;
    }

    // Perspective, shear or a clip of several rectangles: tiles in device pixels.
    QPainterPath rectPath;
    rectPath.addRect(QRectF(rect));
    QPainterPath target = dt.map(rectPath).intersected(bounds);
    if (painter->hasClipping()) {
        target = target.intersected(dt.map(painter->clipPath()));
    }
    QPainterPath region = target;
    if (!inner.isEmpty()) {
        QPainterPath innerPath;
        innerPath.addRect(QRectF(inner));
        region = region.subtracted(dt.map(innerPath));
    }
    if (region.isEmpty()) {
        return;
    }
    const QRect boundsRect = bounds.boundingRect().toAlignedRect();
    const QRect cover = region.boundingRect().toAlignedRect() & boundsRect;
    const QRect targetCover = target.boundingRect().toAlignedRect() & boundsRect;
    for (int ty = cover.top(); ty <= cover.bottom(); ty += kBlock) {
        for (int tx = cover.left(); tx <= cover.right(); tx += kBlock) {
            const QRect tileRect = QRect(tx, ty, kBlock, kBlock) & cover;
            QPainterPath tilePath;
            tilePath.addRect(QRectF(tileRect));
            tilePath = tilePath.intersected(region);
            if (tilePath.isEmpty()) {
                continue;
            }
            const QRect padded = tileRect.adjusted(-1, -1, 1, 1) & targetCover;
            QPainterPath paddedPath;
            paddedPath.addRect(QRectF(padded));
            paddedPath = paddedPath.intersected(target);
            if (paddedPath.isEmpty()) {
                continue;
            }
            QImage image(padded.size(), QImage::Format_ARGB32_Premultiplied);
            if (image.isNull()) {
                continue;
            }
            image.fill(Qt::transparent);
            const QPolygonF logicalQuad = inverse.map(quadOf(QRectF(padded)));
            const QPolygonF imageQuad = quadOf(QRectF(image.rect()));
            QTransform toImage;
            if (!QTransform::quadToQuad(logicalQuad, imageQuad, toImage)) {
                continue;
            }
            double scaleX = 0;
            double scaleY = 0;
            QVector<QPointF> probes;
            QPointF centre;
            for (const QPointF& corner : logicalQuad) {
                centre += corner / 4.0;
                probes.append(corner);
            }
            probes.append(centre);
            for (int i = 0; i < 4; ++i) {
                probes.append((logicalQuad.at(i) + logicalQuad.at((i + 1) % 4)) / 2.0);
            }
            for (const QPointF& probe : probes) {
                double ax = 0;
                double ay = 0;
                if (projectiveScale(toImage, probe, &ax, &ay)) {
                    scaleX = qMax(scaleX, ax);
                    scaleY = qMax(scaleY, ay);
                }
            }
            const QPainterPath logicalClip = inverse.map(paddedPath);
            {
                QPainter p(&image);
                p.setTransform(toImage);
                p.setClipPath(logicalClip, Qt::ReplaceClip);
                velmo::style::paintLayers(&p, QRectF(rect), spec, QSizeF(scaleX, scaleY),
                                          QRectF(rect) & logicalClip.boundingRect());
            }
            QTransform toLogical;
            if (!QTransform::quadToQuad(imageQuad, logicalQuad, toLogical)) {
                continue;
            }
            QBrush brush(image);
            brush.setTransform(toLogical);
            const QPainterPath logicalTile = inverse.map(tilePath);
            painter->save();
            painter->setBrushOrigin(0, 0);
            painter->setClipPath(logicalTile, Qt::IntersectClip);
            painter->fillPath(logicalTile, brush);
            painter->restore();
        }
    }
}

void BackgroundPainterPrivate::paintCss(QPainter* painter, const QRect& rect, const QString& css,
                                        const QRect& exclude)
{
    if (!painter || !painter->isActive() || rect.isEmpty() || css.isEmpty()) {
        return;
    }
    const QRect x = rect & exclude;
    if (x == rect) {
        return;
    }
    const QColor color(css);
    if (color.isValid()) {
        paintColor(painter, rect, color, exclude);
        return;
    }
    double dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (!std::isfinite(dpr) || !(dpr > 0)) {
        dpr = 1.0;
    }
    const QTransform dt = painter->deviceTransform();
    const double sx = std::hypot(dt.m11(), dt.m12());
    const double sy = std::hypot(dt.m21(), dt.m22());
    const ImageSize atRatio = imageSizeFor(QSizeF(rect.size()), dpr, dpr);
    const ImageSize atScale = imageSizeFor(QSizeF(rect.size()), sx, sy);
    const double product = sx * sy;
    const bool plain = dt.isAffine() && std::isfinite(product) && product > 0 &&
                       std::abs(dt.m11() * dt.m21() + dt.m12() * dt.m22()) <= 1e-6 * product;
    const bool isAtRatio = plain && std::abs(sx - dpr) <= 1e-6 && std::abs(sy - dpr) <= 1e-6;

    QRect inner;
    if (!x.isEmpty()) {
        const double deviceArea = sx * sy * areaOf(rect);
        if (std::isfinite(deviceArea) && deviceArea >= 65536 && areaOf(x) >= 0.2 * areaOf(rect)) {
            inner = shrinkExclusion(rect, exclude, sx, sy, 2);
        }
    }
    const QRect drawing = (painter->testRenderHint(QPainter::SmoothPixmapTransform) && !isAtRatio)
                              ? shrinkExclusion(rect, exclude, sx, sy, 1)
                              : x;

    if (isAtRatio && atRatio.valid && atRatio.bytes <= kCacheableBytes) {
        const QImage image = cachedImage(css, rect.size(), dpr);
        if (!image.isNull()) {
            drawImageOnto(painter, QRectF(rect), image, rect, drawing);
        }
    } else if (atScale.valid && atScale.bytes <= kImageCacheBytes && plain) {
        paintOneOff(painter, rect, css, atScale, inner, drawing);
    } else {
        paintDeviceTiles(painter, rect, css, dpr, plain, sx, sy, inner, drawing);
    }
}

BackgroundPainter::BackgroundPainter() : d(new BackgroundPainterPrivate) {}

BackgroundPainter::~BackgroundPainter()
{
    delete d;
}

void BackgroundPainter::paintBackground(QPainter* painter, const QRect& rect, const QColor& color,
                                        const QRect& exclude)
{
    d->paintColor(painter, rect, color, exclude);
}

void BackgroundPainter::paintBackground(QPainter* painter, const QRect& rect, const QColor& color)
{
    d->paintColor(painter, rect, color, QRect());
}

void BackgroundPainter::paintBackground(QPainter* painter, const QRect& rect, const QString& css,
                                        const QRect& exclude)
{
    d->paintCss(painter, rect, css, exclude);
}

void BackgroundPainter::paintBackground(QPainter* painter, const QRect& rect, const QString& css)
{
    d->paintCss(painter, rect, css, QRect());
}

void BackgroundPainter::paintBackground(QPainter* painter, const QRect& rect, const char* css,
                                        const QRect& exclude)
{
    const QString text = css ? QString::fromUtf8(css) : QString();
    const QColor color(text);
    if (color.isValid()) {
        d->paintColor(painter, rect, color, exclude);
    } else {
        d->paintCss(painter, rect, text, exclude);
    }
}

void BackgroundPainter::paintBackground(QPainter* painter, const QRect& rect, const char* css)
{
    paintBackground(painter, rect, css, QRect());
}

void BackgroundPainter::paintBackground(QPainter* painter, const QRect& rect, QLatin1String css,
                                        const QRect& exclude)
{
    const QString text(css);
    const QColor color(text);
    if (color.isValid()) {
        d->paintColor(painter, rect, color, exclude);
    } else {
        d->paintCss(painter, rect, text, exclude);
    }
}

void BackgroundPainter::paintBackground(QPainter* painter, const QRect& rect, QLatin1String css)
{
    paintBackground(painter, rect, css, QRect());
}

bool BackgroundPainter::validateBackground(const QString& css, QString* error)
{
    const QString t = css.trimmed();
    if (QColor(t).isValid()) {
        if (error) {
            error->clear();
        }
        return true;
    }
    BackgroundSpec scratch;
    return d->parseCached(t, &scratch, error, false);
}

int BackgroundPainter::renderedImageCount() const
{
    return d->renderedImages.load();
}
