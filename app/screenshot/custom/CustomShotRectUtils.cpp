#include "screenshot/custom/CustomShotRectUtils.h"

#include "screenmanager/JuxScreenManager.h"

#include <QDebug>

#include <algorithm>

namespace CustomShotRectUtils {

namespace {

// The largest extent of a rectangle whose QRect::center coordinate is p and that stays within
// lo..hi. QRect::center divides with truncation, so even extents shift the centre towards zero.
qint64 customShotCentredSpan(qint64 p, qint64 lo, qint64 hi)
{
    const qint64 a = p - lo;
    const qint64 b = hi - p;
    const qint64 odd = 2 * std::min(a, b) + 1;
    const qint64 e = p >= 0 ? std::min(a + 1, b) : std::min(a, b + 1);
    return std::min(std::max(odd, 2 * e), hi - lo + 1);
}

} // namespace

QRect FitCustomShotRectToScreens(const QRect& rect, const QVector<QRect>& screens, const QRect& primary)
{
    if (!rect.isValid()) {
        return rect;
    }
    QVector<QRect> valid;
    for (const QRect& g : screens) {
        if (g.isValid()) {
            valid.append(g);
        }
    }
    QRect fallback = primary;
    if (!fallback.isValid() && !valid.isEmpty()) {
        qWarning().noquote()
            << "[CustomShotRectUtils::FitCustomShotRectToScreens] Primary screen is unavailable";
        fallback = valid.first();
    }
    if (valid.isEmpty()) {
        qWarning().noquote() << "[CustomShotRectUtils::FitCustomShotRectToScreens] No valid screen geometry";
        return rect;
    }
    QPoint c = rect.center();
    QRect target;
    for (const QRect& g : valid) {
        if (g.contains(c)) {
            target = g;
            break;
        }
    }
    if (target.isNull()) {
        target = fallback;
        c = fallback.center();
    }
    if (target.contains(rect)) {
        return rect;
    }
    const qint64 maxW = customShotCentredSpan(c.x(), target.left(), target.right());
    const qint64 maxH = customShotCentredSpan(c.y(), target.top(), target.bottom());
    QSize s = rect.size();
    if (s.width() > maxW || s.height() > maxH) {
        s.scale(static_cast<int>(maxW), static_cast<int>(maxH), Qt::KeepAspectRatio);
        s.setWidth(static_cast<int>(std::max<qint64>(1, std::min<qint64>(s.width(), maxW))));
        s.setHeight(static_cast<int>(std::max<qint64>(1, std::min<qint64>(s.height(), maxH))));
    }
    QRect out(QPoint(0, 0), s);
    out.moveCenter(c);
    out.translate(c - out.center());
    return out;
}

QRect FitCustomShotRectToScreen(const QRect& rect)
{
    QVector<QRect> screens;
    QRect primary;
    if (JuxScreenManager::isInited()) {
        JuxScreenManager* manager = JuxScreenManager::instance();
        for (const JuxScreen* screen : manager->screenList()) {
            if (screen) {
                screens.append(screen->geometry());
            }
        }
        if (manager->primaryScreen()) {
            primary = manager->primaryScreen()->geometry();
        }
    }
    return FitCustomShotRectToScreens(rect, screens, primary);
}

} // namespace CustomShotRectUtils
