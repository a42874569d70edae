#include "style/GradientRenderer.h"

#include <QBrush>
#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>
#include <limits>

namespace velmo::style {

namespace {

constexpr double kEpsilon = 1e-6;
constexpr qint64 kMaxTileBytes = 33554432;
constexpr int kMaxDirectTiles = 64;
constexpr int kCoarsePatternMax = 2048;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TileSpan
{
    double start = 0;
    double length = 0;
    double phase = 0;
    double period = 0;
    double origin = 0;
};

double farthestCorner(const QRectF& rect, const QPointF& centre, double sx = 1.0, double sy = 1.0)
{
    double best = 0;
    for (const QPointF& corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        best = qMax(best, std::hypot((corner.x() - centre.x()) * sx, (corner.y() - centre.y()) * sy));
    }
    return best;
}

bool stopsResolveFinitely(const QVector<ColorStop>& stops, double length)
{
    for (const ColorStop& stop : stops) {
        if (stop.position.unit != UnitAuto && !std::isfinite(stop.position.resolve(length, 0))) {
            return false;
        }
    }
    return true;
}

QColor sampleAt(const QVector<ResolvedStop>& stops, double x)
{
    if (stops.isEmpty()) {
        return {};
    }
    if (x < stops.first().position) {
        return stops.first().color;
    }
    for (int i = stops.size() - 1; i >= 0; --i) {
        if (stops.at(i).position == x) {
            return stops.at(i).color;
        }
    }
    for (int i = 0; i + 1 < stops.size(); ++i) {
        const double p0 = stops.at(i).position;
        const double p1 = stops.at(i + 1).position;
        if (x > p0 && x < p1) {
            return interpolatePremultiplied(stops.at(i).color, stops.at(i + 1).color, (x - p0) / (p1 - p0));
        }
    }
    return stops.last().color;
}

void paintLinearLayer(QPainter* painter, const QRectF& rect, const QRectF& visible,
                      const BackgroundLayer& layer, const QSizeF& scale)
{
    const double w = rect.width();
    const double h = rect.height();
    double dx = 0;
    double dy = 0;
    if (layer.corner == CornerNone) {
        const double a = layer.angle * M_PI / 180.0;
        dx = std::sin(a);
        dy = -std::cos(a);
    } else {
        switch (layer.corner) {
        case CornerTopRight:
            dx = h, dy = -w;
            break;
        case CornerBottomRight:
            dx = h, dy = w;
            break;
        case CornerBottomLeft:
            dx = -h, dy = w;
            break;
        default:
            dx = -h, dy = -w;
            break;
        }
        const double length = std::hypot(dx, dy);
        if (!(length > kEpsilon)) {
            return;
        }
        dx /= length;
        dy /= length;
    }
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        return;
    }
    const double lineLength = std::abs(w * dx) + std::abs(h * dy);
    if (!(lineLength > kEpsilon)) {
        painter->fillRect(visible, layer.stops.last().color);
        return;
    }
    if (!stopsResolveFinitely(layer.stops, lineLength)) {
        return;
    }
    const QVector<ResolvedStop> stops = resolveStops(layer.stops, lineLength);
    const double first = stops.first().position;
    const double last = stops.last().position;
    const double start = layer.repeating ? first : qMin(0.0, first);
    const double end = layer.repeating ? last : qMax(last, lineLength);
    if (!(end - start > kEpsilon)) {
        painter->fillRect(visible, stops.last().color);
        return;
    }
    const QPointF direction(dx, dy);
    const QPointF p0 = rect.center() - direction * (lineLength / 2);
    QLinearGradient gradient(p0 + direction * start, p0 + direction * end);
    gradient.setSpread(layer.repeating ? QGradient::RepeatSpread : QGradient::PadSpread);
    applyGradientStops(gradient, stops, start, end, std::hypot(scale.width() * dx, scale.height() * dy),
                       EdgeSide::Before);
    painter->fillRect(visible, QBrush(gradient));
}

bool layerCentre(const QRectF& rect, const BackgroundLayer& layer, QPointF* centre)
{
    const double x = layer.centerX.resolve(rect.width(), rect.width() / 2);
    const double y = layer.centerY.resolve(rect.height(), rect.height() / 2);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    *centre = rect.topLeft() + QPointF(x, y);
    return true;
}

void paintRadialLayer(QPainter* painter, const QRectF& rect, const QRectF& visible,
                      const BackgroundLayer& layer, const QSizeF& scale)
{
    QPointF centre;
    if (!layerCentre(rect, layer, &centre)) {
        return;
    }
    double radius = 0;
    switch (layer.radius.unit) {
    case UnitPx:
        radius = layer.radius.value;
        break;
    case UnitPercent:
        radius = layer.radius.value / 100.0 * qMin(rect.width(), rect.height()) + layer.radius.offset;
        break;
    default:
        radius = farthestCorner(rect, centre);
        break;
    }
    if (!std::isfinite(radius)) {
        return;
    }
    if (!(radius > kEpsilon)) {
        painter->fillRect(visible, layer.stops.last().color);
        return;
    }
    if (!stopsResolveFinitely(layer.stops, radius)) {
        return;
    }
    const QVector<ResolvedStop> all = resolveStops(layer.stops, radius);
    QVector<ResolvedStop> stops;
    int firstKept = 0;
    while (firstKept < all.size() && all.at(firstKept).position < 0) {
        ++firstKept;
    }
    if (firstKept == all.size()) {
        stops.append({all.last().color, 0});
    } else {
        const ResolvedStop& kept = all.at(firstKept);
        if (firstKept > 0 && kept.position > kEpsilon) {
            const ResolvedStop& dropped = all.at(firstKept - 1);
            const double t = -dropped.position / (kept.position - dropped.position);
            stops.append({interpolatePremultiplied(dropped.color, kept.color, t), 0});
        }
        stops += all.mid(firstKept);
    }
    if (stops.size() == 1) {
        painter->fillRect(visible, stops.first().color);
        return;
    }
    const double end = qMax(stops.last().position, radius);
    if (!(end > kEpsilon)) {
        painter->fillRect(visible, stops.last().color);
        return;
    }
    QRadialGradient gradient(centre, end, centre);
    gradient.setSpread(QGradient::PadSpread);
    applyGradientStops(gradient, stops, 0, end, qMax(scale.width(), scale.height()), EdgeSide::Before);
    painter->fillRect(visible, QBrush(gradient));
}

void paintConicLayer(QPainter* painter, const QRectF& rect, const QRectF& visible,
                     const BackgroundLayer& layer, const QSizeF& scale)
{
    QPointF centre;
    if (!layerCentre(rect, layer, &centre) || !std::isfinite(layer.angle) ||
        !stopsResolveFinitely(layer.stops, 360.0)) {
        return;
    }
    const QVector<ResolvedStop> resolved = resolveStops(layer.stops, 360.0);
    QVector<ResolvedStop> limited;
    const bool hasZero = std::any_of(resolved.cbegin(), resolved.cend(),
                                     [](const ResolvedStop& s) { return s.position == 0; });
    const bool hasFull = std::any_of(resolved.cbegin(), resolved.cend(),
                                     [](const ResolvedStop& s) { return s.position == 360; });
    if (!hasZero) {
        limited.append({sampleAt(resolved, 0), 0});
    }
    for (const ResolvedStop& stop : resolved) {
        if (stop.position >= 0 && stop.position <= 360) {
            limited.append(stop);
        }
    }
    if (!hasFull) {
        limited.append({sampleAt(resolved, 360), 360});
    }
    // Qt turns counter-clockwise from the x axis, CSS clockwise from the top.
    QVector<ResolvedStop> reversed;
    reversed.reserve(limited.size());
    for (auto it = limited.crbegin(); it != limited.crend(); ++it) {
        reversed.append({it->color, 360.0 - it->position});
    }
    double start = std::fmod(layer.angle, 360.0);
    if (start < 0) {
        start += 360.0;
    }
    double qtAngle = std::fmod(90.0 - start, 360.0);
    if (qtAngle < 0) {
        qtAngle += 360.0;
    }
    QConicalGradient gradient(centre, qtAngle);
    const double reach = farthestCorner(rect, centre, scale.width(), scale.height());
    applyGradientStops(gradient, reversed, 0, 360, 2 * M_PI * reach / 360.0, EdgeSide::After);
    painter->fillRect(visible, QBrush(gradient));
}

void paintLayerBox(QPainter* painter, const QRectF& box, const QRectF& visible, const BackgroundLayer& layer,
                   const QSizeF& scale)
{
    if (layer.stops.isEmpty()) {
        return;
    }
    switch (layer.kind) {
    case GradientRadial:
        paintRadialLayer(painter, box, visible, layer, scale);
        break;
    case GradientConic:
        paintConicLayer(painter, box, visible, layer, scale);
        break;
    default:
        paintLinearLayer(painter, box, visible, layer, scale);
        break;
    }
}

QVector<TileSpan> spansFor(double visibleStart, double visibleLength, double rectStart, double tile)
{
    QVector<TileSpan> spans;
    if (tile <= visibleLength + kEpsilon) {
        spans.append({visibleStart, visibleLength, 0, tile, rectStart});
        return spans;
    }
    double p = visibleStart;
    double remaining = visibleLength;
    while (spans.size() < 2) {
        double phase = p - (std::floor((p - rectStart) / tile) * tile + rectStart);
        phase = qBound(0.0, phase, tile);
        if (std::abs(phase - tile) <= kEpsilon) {
            phase = 0;
        }
        const double piece = qMin(tile - phase, remaining);
        if (!(piece > kEpsilon)) {
            break;
        }
        spans.append({p, piece, phase, piece, p});
        p += piece;
        remaining -= piece;
        if (!(remaining > kEpsilon)) {
            break;
        }
    }
    return spans;
}

bool tileImageSize(double periodX, double periodY, const QSizeF& scale, QSize* size)
{
    const double w = std::ceil(periodX * scale.width());
    const double h = std::ceil(periodY * scale.height());
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w > INT_MAX || h > INT_MAX ||
        w * h * 4 > kMaxTileBytes) {
        return false;
    }
    *size = QSize(static_cast<int>(w), static_cast<int>(h));
    return true;
}

bool paintDirectTiles(QPainter* painter, const QRectF& rect, const QRectF& visible, const QSizeF& tile,
                      const BackgroundLayer& layer, const QSizeF& scale)
{
    const double firstCol = std::floor((visible.left() - rect.left()) / tile.width());
    const double firstRow = std::floor((visible.top() - rect.top()) / tile.height());
    const double cols = qMax(1.0, std::ceil((visible.right() - rect.left()) / tile.width()) - firstCol);
    const double rows = qMax(1.0, std::ceil((visible.bottom() - rect.top()) / tile.height()) - firstRow);
    if (!std::isfinite(firstCol) || !std::isfinite(firstRow) || !std::isfinite(cols) ||
        !std::isfinite(rows) || cols > kMaxDirectTiles || rows > kMaxDirectTiles ||
        cols > kMaxDirectTiles / static_cast<int>(rows)) {
        return false;
    }
    const double x0 = rect.left() + firstCol * tile.width();
    const double y0 = rect.top() + firstRow * tile.height();
    for (int row = 0; row < static_cast<int>(rows); ++row) {
        for (int col = 0; col < static_cast<int>(cols); ++col) {
            const QRectF cell(x0 + col * tile.width(), y0 + row * tile.height(), tile.width(), tile.height());
            const QRectF part = cell & visible;
            if (!part.isEmpty()) {
                paintLayerBox(painter, cell, part, layer, scale);
            }
        }
    }
    return true;
}

void paintCoarsePattern(QPainter* painter, const QRectF& rect, const QRectF& visible, const QSizeF& tile,
                        const BackgroundLayer& layer, const QSizeF& scale)
{
    auto side = [](double v) {
        const double c = std::ceil(v);
        if (!std::isfinite(c)) {
            return kCoarsePatternMax;
        }
        return static_cast<int>(qBound(1.0, c, double(kCoarsePatternMax)));
    };
    QImage image(side(tile.width() * scale.width()), side(tile.height() * scale.height()),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return;
    }
    image.fill(Qt::transparent);
    const double fx = image.width() / tile.width();
    const double fy = image.height() / tile.height();
    {
        QPainter p(&image);
        p.setTransform(QTransform::fromScale(fx, fy));
        const QRectF box(QPointF(0, 0), tile);
        paintLayerBox(&p, box, box, layer, QSizeF(fx, fy));
    }
    QBrush brush(image);
    brush.setTransform(QTransform(1 / fx, 0, 0, 1 / fy, rect.left(), rect.top()));
    painter->fillRect(visible, brush);
}

void paintTiledLayer(QPainter* painter, const QRectF& rect, const QRectF& visible, const QSizeF& tile,
                     const BackgroundLayer& layer, const QSizeF& scale)
{
    const QVector<TileSpan> xs = spansFor(visible.left(), visible.width(), rect.left(), tile.width());
    const QVector<TileSpan> ys = spansFor(visible.top(), visible.height(), rect.top(), tile.height());
    for (const TileSpan& y : ys) {
        for (const TileSpan& x : xs) {
            QSize size;
            if (!tileImageSize(x.period, y.period, scale, &size)) {
                if (!paintDirectTiles(painter, rect, visible, tile, layer, scale)) {
                    paintCoarsePattern(painter, rect, visible, tile, layer, scale);
                }
                return;
            }
        }
    }
    for (const TileSpan& y : ys) {
        for (const TileSpan& x : xs) {
            QSize size;
            tileImageSize(x.period, y.period, scale, &size);
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            if (image.isNull()) {
                continue;
            }
            image.fill(Qt::transparent);
            const double fx = size.width() / x.period;
            const double fy = size.height() / y.period;
            {
                QPainter p(&image);
                p.setTransform(QTransform(fx, 0, 0, fy, -x.phase * fx, -y.phase * fy));
                paintLayerBox(&p, QRectF(QPointF(0, 0), tile), QRectF(x.phase, y.phase, x.period, y.period),
                              layer, QSizeF(fx, fy));
            }
            QBrush brush(image);
            brush.setTransform(QTransform(1 / fx, 0, 0, 1 / fy, x.origin, y.origin));
            painter->fillRect(QRectF(x.start, y.start, x.length, y.length), brush);
        }
    }
}

} // namespace

QColor interpolatePremultiplied(const QColor& a, const QColor& b, double t)
{
    t = qBound(0.0, t, 1.0);
    const double alpha = a.alphaF() * (1 - t) + b.alphaF() * t;
    if (alpha <= kEpsilon) {
        return QColor(Qt::transparent);
    }
    auto mix = [&](double ca, double cb) {
        return qBound(0.0, (ca * a.alphaF() * (1 - t) + cb * b.alphaF() * t) / alpha, 1.0);
    };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            alpha);
}

QVector<ResolvedStop> resolveStops(const QVector<ColorStop>& stops, double length)
{
    QVector<ResolvedStop> out;
    out.reserve(stops.size());
    for (const ColorStop& stop : stops) {
        const double position = stop.position.unit == UnitAuto ? kNaN : stop.position.resolve(length, 0);
        out.append({stop.color, position});
    }
    if (out.isEmpty()) {
        return out;
    }
    if (std::isnan(out.first().position)) {
        out.first().position = 0;
    }
    if (std::isnan(out.last().position)) {
        out.last().position = length;
    }
    double highest = -std::numeric_limits<double>::infinity();
    for (ResolvedStop& stop : out) {
        if (!std::isnan(stop.position)) {
            stop.position = qMax(stop.position, highest);
            highest = stop.position;
        }
    }
    int known = 0;
    for (int i = 1; i < out.size(); ++i) {
        if (std::isnan(out.at(i).position)) {
            continue;
        }
        const int gap = i - known;
        const double a = out.at(known).position;
        const double b = out.at(i).position;
        for (int k = 1; k < gap; ++k) {
            out[known + k].position = a + k * (b - a) / gap;
        }
        known = i;
    }
    return out;
}

void applyGradientStops(QGradient& gradient, const QVector<ResolvedStop>& stops, double start, double end,
                        double pixelsPerUnit, EdgeSide side)
{
    const double span = end - start;
    const double e = 0.125 / (std::abs(span) * qMax(pixelsPerUnit, 1e-6));
    QGradientStops result;
    double lastEmitted = 0;
    bool emitted = false;
    auto emitStop = [&](double t, const QColor& color) {
        result.append({t, color});
        lastEmitted = t;
        emitted = true;
    };
    int i = 0;
    while (i < stops.size()) {
        int j = i;
        while (j + 1 < stops.size() && stops.at(j + 1).position == stops.at(i).position) {
            ++j;
        }
        const bool hardEdge = j > i;
        const double t = qBound(0.0, (stops.at(i).position - start) / span, 1.0);
        const QColor& firstColor = stops.at(i).color;
        const QColor& lastColor = stops.at(j).color;
        if (side == EdgeSide::Before) {
            if (hardEdge && t > 0) {
                const double before =
                    qMax(qMin(std::nextafter(t, -std::numeric_limits<double>::infinity()), t - e),
                         emitted ? lastEmitted : 0.0);
                if (before < t) {
                    emitStop(before, firstColor);
                }
            }
            emitStop(t, lastColor);
        } else {
            emitStop(t, firstColor);
            if (hardEdge && t < 1) {
                const double after =
                    qMin(qMax(std::nextafter(t, std::numeric_limits<double>::infinity()), t + e), 1.0);
                if (after > t) {
                    emitStop(after, lastColor);
                }
            }
        }
        i = j + 1;
    }
    gradient.setStops(result);
}

void paintLayers(QPainter* painter, const QRectF& rect, const BackgroundSpec& spec, const QSizeF& scale,
                 const QRectF& clip)
{
    if (!std::isfinite(scale.width()) || !std::isfinite(scale.height()) || !(scale.width() > 0) ||
        !(scale.height() > 0)) {
        return;
    }
    const QRectF visible = rect & clip;
    if (visible.isEmpty()) {
        return;
    }
    for (int i = spec.layers.size() - 1; i >= 0; --i) {
        double w = rect.width();
        double h = rect.height();
        if (!spec.sizes.isEmpty()) {
            const BackgroundSize& size = spec.sizes.at(i % spec.sizes.size());
            w = size.width.resolve(rect.width(), rect.width());
            h = size.height.resolve(rect.height(), rect.height());
            if (!std::isfinite(w) || !std::isfinite(h)) {
                continue;
            }
            w = qMax(0.0, w);
            h = qMax(0.0, h);
        }
        if (w <= kEpsilon || h <= kEpsilon) {
            continue;
        }
        const BackgroundLayer& layer = spec.layers.at(i);
        if (std::abs(w - rect.width()) <= kEpsilon && std::abs(h - rect.height()) <= kEpsilon) {
            paintLayerBox(painter, rect, visible, layer, scale);
        } else {
            paintTiledLayer(painter, rect, visible, QSizeF(w, h), layer, scale);
        }
    }
}

} // namespace velmo::style
