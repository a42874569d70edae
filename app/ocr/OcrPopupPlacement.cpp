#include "ocr/OcrPopupPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace OcrPopupPlacement {

QPoint popupTopLeftOnScreen(const QPoint& at, const QSize& size, const QScreen* screen)
{
    if (!screen || !size.isValid() || size.isEmpty()) {
        return at;
    }
    const QRect area = screen->availableGeometry();
    int x = at.x();
    if (x + size.width() - 1 > area.right()) {
        x = area.right() + 1 - size.width();
    }
    int y = at.y();
    if (y + size.height() - 1 > area.bottom()) {
        y = at.y() - size.height();
    }
    if (y < area.top()) {
        y = qMax(area.top(), area.bottom() - size.height() + 1);
    }
    return QPoint(qMax(area.left(), x), y);
}

QRect virtualDesktopGeometry(const QRect& fallback)
{
    QRect united;
    for (const QScreen* screen : QGuiApplication::screens()) {
        united = united.united(screen->geometry());
    }
    return united.isValid() ? united : fallback;
}

} // namespace OcrPopupPlacement
