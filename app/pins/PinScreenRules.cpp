#include "pins/PinScreenRules.h"

#include "style/PixelRatio.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace PinScreenRulesDetail {
constexpr int kVisibleSide = 32;
} // namespace PinScreenRulesDetail

QVector<PinScreenRules::Screen> PinScreenRules::currentScreens(int* primary)
{
    QVector<Screen> screens;
    if (primary) {
        *primary = -1;
    }
    const QList<QScreen*> list = QGuiApplication::screens();
    for (QScreen* screen : list) {
        if (primary && screen == QGuiApplication::primaryScreen()) {
            *primary = screens.size();
        }
        screens.push_back({screen->geometry(), screen->availableGeometry(), getPixelRatio(screen)});
    }
    return screens;
}

QScreen* PinScreenRules::qscreen(int index)
{
    const QList<QScreen*> list = QGuiApplication::screens();
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

int PinScreenRules::screenAt(const QVector<Screen>& screens, const QPointF& point)
{
    const QPoint p = point.toPoint();
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).geometry.contains(p)) {
            return i;
        }
    }
    return -1;
}

int PinScreenRules::screenAtOrNearest(const QVector<Screen>& screens, const QPointF& point)
{
    const int at = screenAt(screens, point);
    if (at >= 0) {
        return at;
    }
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect g = screens.at(i).geometry;
        const double dx = std::max({0.0, g.left() - point.x(), point.x() - g.right()});
        const double dy = std::max({0.0, g.top() - point.y(), point.y() - g.bottom()});
        const double distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int PinScreenRules::pinScreen(const QVector<Screen>& screens, int windowScreen, int primary, const QRectF& content)
{
    if (windowScreen >= 0 && windowScreen < screens.size() &&
        screens.at(windowScreen).geometry.intersects(content.toRect())) {
        return windowScreen;
    }
    for (const QPointF& corner : {content.topLeft(), content.topRight(), content.bottomLeft()}) {
        const int at = screenAt(screens, corner);
        if (at >= 0) {
            return at;
        }
    }
    const int at = screenAt(screens, content.bottomRight());
    return at >= 0 ? at : primary;
}

bool PinScreenRules::fitToScreen(const QRectF& content, const QPointF& center, const QRect& screen, double ratio,
                                 double* factor, QPointF* newCenter)
{
    if (content.isEmpty()) {
        return false;
    }
    const QRectF g(screen.left(), screen.top(), screen.width(), screen.height());
    const QSizeF limit = g.size() * ratio;
    if (content.width() <= limit.width() && content.height() <= limit.height()) {
        return false;
    }
    const double k = std::min(limit.width() / content.width(), limit.height() / content.height());
    const QSizeF fitted = content.size() * k;
    const double left = g.left() + fitted.width() / 2;
    const double right = g.left() + g.width() - fitted.width() / 2;
    const double top = g.top() + fitted.height() / 2;
    const double bottom = g.top() + g.height() - fitted.height() / 2;
    *factor = k;
    *newCenter = QPointF(std::max(left, std::min(right, center.x())), std::max(top, std::min(bottom, center.y())));
    return true;
}

bool PinScreenRules::needsRecentre(const QRect& content, const QRect& available)
{
    const QRect shown = content & available;
    if (shown == content) {
        return false;
    }
    return !(shown.width() > PinScreenRulesDetail::kVisibleSide && shown.height() > PinScreenRulesDetail::kVisibleSide);
}

double PinScreenRules::pixelRatioFactor(double from, double to)
{
    return std::pow(0.6, from - to);
}

QRect PinScreenRules::wholeRect(const QVector<Screen>& screens)
{
    QRect whole;
    for (const Screen& screen : screens) {
        whole |= screen.geometry;
    }
    return whole;
}

QPointF PinScreenRules::ratioProbe(const QVector<Screen>& screens, const QRectF& content, const QPointF& fallback)
{
    const QRectF shown = content & QRectF(wholeRect(screens));
    return shown.isEmpty() ? fallback : shown.center();
}

double PinScreenRules::pixelRatioAt(const QVector<Screen>& screens, int primary, const QPointF& point)
{
    const int at = screenAt(screens, point);
    if (at >= 0) {
        return screens.at(at).pixelRatio;
    }
    return primary >= 0 && primary < screens.size() ? screens.at(primary).pixelRatio : 1.0;
}
