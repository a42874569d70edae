#include "base/RectUtils.h"

#include "actionsbar/ActionsBar.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/PixelRatio.h"

#include <QDebug>

#include <QtMath>

#include <algorithm>

double TransformScale(const QTransform& transform)
{
    return std::sqrt(transform.m11() * transform.m11() + transform.m12() * transform.m12());
}

QRectF TransformRectBounds(const QTransform& transform, const QRectF& rect)
{
    const QPointF corners[] = {transform.map(rect.topLeft()), transform.map(rect.topRight()),
                               transform.map(rect.bottomLeft()), transform.map(rect.bottomRight())};
    double left = corners[0].x();
    double right = left;
    double top = corners[0].y();
    double bottom = top;
    for (const QPointF& p : corners) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRect TransformRectBoundsInt(const QTransform& transform, const QRect& rect)
{
    const QPoint corners[] = {transform.map(rect.topLeft()), transform.map(rect.topRight()),
                              transform.map(rect.bottomLeft()), transform.map(rect.bottomRight())};
    int left = corners[0].x();
    int right = left;
    int top = corners[0].y();
    int bottom = top;
    for (const QPoint& p : corners) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

namespace RectUtils {

QRectF MoveInside(QRectF rect, const QRectF& bounds)
{
    if (rect.left() < bounds.left()) {
        rect.moveLeft(bounds.left());
    }
    if (rect.right() > bounds.right()) {
        rect.moveRight(bounds.right());
    }
    if (rect.top() < bounds.top()) {
        rect.moveTop(bounds.top());
    }
    if (rect.bottom() > bounds.bottom()) {
        rect.moveBottom(bounds.bottom());
    }
    return rect;
}

QRectF NormalizeRect(const QRectF& rect)
{
    QRectF r = rect;
    if (r.width() < 0) {
        r.setLeft(rect.right());
        r.setWidth(-rect.width());
    }
    if (r.height() < 0) {
        r.setTop(rect.bottom());
        r.setHeight(-rect.height());
    }
    return r;
}

QRectF RectFromCenter(const QPointF& center, double width, double height)
{
    return QRectF(center.x() - width / 2, center.y() - height / 2, width, height);
}

QRectF SquareFromCenter(const QPointF& center, double side)
{
    return RectFromCenter(center, side, side);
}

QRectF RectFromCorners(double x1, double y1, double x2, double y2)
{
    return QRectF(x1, y1, x2 - x1, y2 - y1);
}

QRect RectFromCenterSize(const QPoint& center, const QSize& size)
{
    return QRect(center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(), size.height());
}

void AdjustActionBarByFllowRect(ActionsBar* bar, const QRect& targetRect, QPoint screenOffset,
                                bool useAvailableGeometry)
{
    if (!bar) {
        return;
    }
    const QRect globalRect = targetRect.translated(screenOffset);
    const JuxScreen* screen = nullptr;
    if (JuxScreenManager::isInited()) {
        const JuxScreenManager* manager = JuxScreenManager::instance();
        screen = manager->screenAt(globalRect.center(), true, false);
        if (!screen) {
            screen = manager->primaryScreen();
        }
    }
    if (!screen) {
        qWarning() << "[RectUtils::AdjustActionBarByFllowRect] Failed to resolve screen"
                   << "targetRect:" << targetRect << "screenOffset:" << screenOffset
                   << "globalRect:" << globalRect;
        return;
    }
    const QRect limit = useAvailableGeometry ? screen->availableGeometry() : screen->geometry();
    bar->resetPixelRatio(static_cast<float>(getPixelRatio(globalRect.center())));
    bar->updateLimitRefRectGlobal(limit);
    bar->updatePrimaryRefRectGlobal(globalRect);
}

} // namespace RectUtils
