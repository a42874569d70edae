#include "utils/GeometryUtils.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <limits>

namespace {
constexpr double kPi = 3.141592653589793;

double distanceToRect(const QPoint& p, const QRect& r)
{
    double dx = 0;
    double dy = 0;
    if (p.x() < r.left()) {
        dx = r.left() - p.x();
    } else if (p.x() > r.right()) {
        dx = p.x() - r.right();
    }
    if (p.y() < r.top()) {
        dy = r.top() - p.y();
    } else if (p.y() > r.bottom()) {
        dy = p.y() - r.bottom();
    }
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

int nearestRectIndex(const QPoint& pos, const QList<QRect>& rects)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < rects.size(); ++i) {
        const double d = distanceToRect(pos, rects.at(i));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

QScreen* JuxScreenAt(const QPoint& pos)
{
    if (QScreen* screen = QGuiApplication::screenAt(pos)) {
        return screen;
    }
    QList<QScreen*> screens = QGuiApplication::screens();
    screens.removeAll(nullptr);
    if (screens.isEmpty()) {
        return QGuiApplication::primaryScreen();
    }
    QList<QRect> geometries;
    geometries.reserve(screens.size());
    for (QScreen* screen : screens) {
        geometries.append(screen->geometry());
    }
    const int index = nearestRectIndex(pos, geometries);
    return index >= 0 ? screens.at(index) : QGuiApplication::primaryScreen();
}

QString PointToString(QPoint p)
{
    return QStringLiteral("(%1 , %2)").arg(p.x(), 4).arg(p.y(), 4);
}

double adjustParamsFByStep(double value, double step, double minimum, double maximum)
{
    const double inverse = 1.0 / step;
    const int k = qRound(value * inverse);
    double candidate = k / inverse + step;
    candidate = qMax(candidate, minimum);
    return qMin(candidate, maximum);
}

QPointF adjustPointToNearestAngle(const QPointF& origin, const QPointF& point, double angleStep)
{
    const double dx = point.x() - origin.x();
    const double dy = point.y() - origin.y();
    const double angle = std::atan2(dy, dx) * 180.0 / kPi;
    const double snapped = qRound(angle / angleStep) * angleStep * kPi / 180.0;
    const double length = std::sqrt(dx * dx + dy * dy);
    return origin + QPointF(length * std::cos(snapped), length * std::sin(snapped));
}

double calcTransformAngle(QTransform t)
{
    return std::atan2(t.m12(), t.m11()) * 180.0 / kPi;
}

double calculateDistance(QPointF a, QPointF b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

double clamp(double value, double low, double high)
{
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

double polygonArea(const QPolygonF& polygon)
{
    const int n = polygon.size();
    if (n < 3) {
        return 0.0;
    }
    double twice = 0.0;
    for (int i = 0; i < n; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % n];
        twice += a.x() * b.y() - a.y() * b.x();
    }
    return std::abs(twice) / 2.0;
}
