// Arranging the selected pins: align, distribute and compact layout (members of PinMutilSelect).
#include "pins/PinWindow.h"
#include "pins/selection/PinArrangeLayout.h"
#include "pins/selection/PinMutilSelect.h"

#include "notification/JuxMsgBox.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "utils/JuxLocalStorage.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace PinMutilSelectArrangeDetail {
const QString kNegativeSpacingKey = QStringLiteral("MultiSelectNegativeSpacingConfirm");

QPoint pinCentre(PinWindow* pin)
{
    const QRect content = PinMutilSelect::contentRectOf(pin);
    return content.isValid() ? content.center() : pin->geometry().center();
}

// The screen under a point, else the nearest one, else the primary screen.
QRect screenRectAt(const QPoint& point, bool available)
{
    if (JuxScreenManager::isInited()) {
        const JuxScreenManager* screens = JuxScreenManager::instance();
        const JuxScreen* screen = screens->screenAt(point, true, false);
        if (!screen) {
            screen = screens->primaryScreen();
        }
        if (screen) {
            return available ? screen->availableGeometry() : screen->geometry();
        }
    }
    QScreen* best = QGuiApplication::screenAt(point);
    if (!best) {
        int bestDistance = std::numeric_limits<int>::max();
        for (QScreen* screen : QGuiApplication::screens()) {
            const QRect g = screen->geometry();
            const int distance = std::max({0, g.left() - point.x(), point.x() - g.right()}) +
                                 std::max({0, g.top() - point.y(), point.y() - g.bottom()});
            if (distance < bestDistance) {
                bestDistance = distance;
                best = screen;
            }
        }
    }
    if (!best) {
        best = QGuiApplication::primaryScreen();
    }
    if (!best) {
        return QRect();
    }
    return available ? best->availableGeometry() : best->geometry();
}
} // namespace PinMutilSelectArrangeDetail

QRect PinMutilSelect::contentRectOf(PinWindow* pin)
{
    return pin ? pin->geometryRect() : QRect();
}

QRect PinMutilSelect::screenAreaOf(PinWindow* pin, bool available)
{
    return PinMutilSelectArrangeDetail::screenRectAt(PinMutilSelectArrangeDetail::pinCentre(pin), available);
}

QList<PinWindow*> PinMutilSelect::pinsOnScreen(const QRect& screenArea) const
{
    QList<PinWindow*> list;
    for (PinWindow* pin : livePins()) {
        if (screenAreaOf(pin, false) == screenArea) {
            list << pin;
        }
    }
    return list;
}

QMargins PinMutilSelect::windowMargins(PinWindow* pin)
{
    const QRect window = pin->geometry();
    const QRect content = contentRectOf(pin);
    return QMargins(std::max(0, content.left() - window.left()), std::max(0, content.top() - window.top()),
                    std::max(0, window.right() - content.right()),
                    std::max(0, window.bottom() - content.bottom()));
}

QMargins PinMutilSelect::packMargins(PinWindow* pin)
{
    const QMargins m = windowMargins(pin);
    return QMargins(qRound(0.5 * m.left()), qRound(0.5 * m.top()), qRound(0.5 * m.right()),
                    qRound(0.5 * m.bottom()));
}

void PinMutilSelect::placeByContent(PinWindow* pin, const QRect& target)
{
    const QMargins m = windowMargins(pin);
    const QPoint window(target.left() - m.left(), target.top() - m.top());
    // The stored centre moves with the window, so the pin keeps its place across a re-layout.
    pin->setCenterPos(pin->centerPos() + QPointF(window - pin->pos()));
    pin->record().setPos(pin->geometryRect().topLeft());
    pin->saveSoon();
}

void PinMutilSelect::align(PinWindowBase* base, int type)
{
    auto* anchor = qobject_cast<PinWindow*>(base);
    if (!anchor || !contains(anchor) || type < 0 || type > 4) {
        return;
    }
    const QRect a = contentRectOf(anchor);
    for (PinWindow* pin : pinsOnScreen(screenAreaOf(anchor, false))) {
        if (pin == anchor) {
            continue;
        }
        QRect r = contentRectOf(pin);
        switch (type) {
        case 0:
            r.moveTop(a.top());
            break;
        case 1:
            r.moveTop(qRound(a.top() + a.height() * 0.5 - r.height() * 0.5));
            break;
        case 2:
            r.moveTop(a.top() + a.height() - r.height());
            break;
        case 3:
            r.moveLeft(a.left());
            break;
        default:
            r.moveLeft(a.left() + a.width() - r.width());
            break;
        }
        if (r.isValid()) {
            placeByContent(pin, r);
        }
    }
}

void PinMutilSelect::distribute(PinWindowBase* base, int type)
{
    auto* anchor = qobject_cast<PinWindow*>(base);
    if (!anchor || !contains(anchor) || (type != 5 && type != 6)) {
        return;
    }
    QList<PinWindow*> list = pinsOnScreen(screenAreaOf(anchor, false));
    if (list.size() <= 2) {
        anchor->showTips(tr("At least 3 selected pins"));
        return;
    }
    const bool horizontal = type == 5;
    std::sort(list.begin(), list.end(), [horizontal](PinWindow* a, PinWindow* b) {
        const QRect ra = contentRectOf(a);
        const QRect rb = contentRectOf(b);
        return horizontal ? std::make_pair(ra.left(), ra.top()) < std::make_pair(rb.left(), rb.top())
                          : std::make_pair(ra.top(), ra.left()) < std::make_pair(rb.top(), rb.left());
    });
    const QRect first = contentRectOf(list.first());
    const QRect last = contentRectOf(list.last());
    double sum = 0;
    for (PinWindow* pin : list) {
        sum += horizontal ? contentRectOf(pin).width() : contentRectOf(pin).height();
    }
    const double span = horizontal ? double(last.left() + last.width() - first.left())
                                   : double(last.top() + last.height() - first.top());
    const double gap = (span - sum) / (list.size() - 1);
    if (gap < 0) {
        if (!LocalStorage.get(PinMutilSelectArrangeDetail::kNegativeSpacingKey, false).toBool() &&
            ask(anchor, tr("Negative Spacing Detected"),
                tr("The outermost selected pins are too close to arrange with positive spacing. Continue "
                   "with "
                   "negative spacing?"),
                tr("Continue"), PinMutilSelectArrangeDetail::kNegativeSpacingKey) != 1) {
            return;
        }
    }
    double t = horizontal ? first.left() + first.width() : first.top() + first.height();
    for (int i = 1; i + 1 < list.size(); ++i) {
        t += gap;
        QRect r = contentRectOf(list[i]);
        if (horizontal) {
            r.moveLeft(qRound(t));
            t += r.width();
        } else {
            r.moveTop(qRound(t));
            t += r.height();
        }
        if (r.isValid()) {
            placeByContent(list[i], r);
        }
    }
}

void PinMutilSelect::showNotEnoughSpace(PinWindow* anchor)
{
    ask(anchor, tr("Not Enough Space"),
        tr("The current screen does not have enough space. Reduce pin size or selected count and try again."),
        tr("OK"), QString());
}

void PinMutilSelect::compactLayout(PinWindowBase* base)
{
    auto* anchor = qobject_cast<PinWindow*>(base);
    if (!anchor || !contains(anchor)) {
        return;
    }
    const QRect screen = screenAreaOf(anchor, false);
    if (!screen.isValid()) {
        return;
    }
    const QList<PinWindow*> list = pinsOnScreen(screen);
    const QRect avail = screenAreaOf(anchor, true);
    QList<QRect> boxes;
    int maxW = 0;
    int maxH = 0;
    for (PinWindow* pin : list) {
        const QRect box = contentRectOf(pin).marginsAdded(packMargins(pin));
        boxes << box;
        maxW = std::max(maxW, box.width());
        maxH = std::max(maxH, box.height());
    }
    if (boxes.isEmpty()) {
        return;
    }
    if (maxW > avail.width() || maxH > avail.height()) {
        showNotEnoughSpace(anchor);
        return;
    }
    const QList<QRect> placed = PinArrangeLayout::packRects(boxes, avail.width(), avail.height());
    if (placed.isEmpty()) {
        showNotEnoughSpace(anchor);
        return;
    }
    const PinArrangeLayout::Layout layout =
        PinArrangeLayout::compactRects(PinArrangeLayout::makeLayout(boxes.size(), placed));
    if (!layout.ok || layout.bounding.width() > avail.width() || layout.bounding.height() > avail.height()) {
        showNotEnoughSpace(anchor);
        return;
    }
    QRect u;
    for (const QRect& box : boxes) {
        if (box.isValid()) {
            u = u.isValid() ? u.united(box) : box;
        }
    }
    const int W = layout.bounding.width();
    const int H = layout.bounding.height();
    double x0 = u.left() + u.width() * 0.5 - W * 0.5;
    double y0 = u.top() + u.height() * 0.5 - H * 0.5;
    const double maxX = avail.left() + avail.width() - W;
    const double maxY = avail.top() + avail.height() - H;
    if (avail.left() > maxX || avail.top() > maxY) {
        showNotEnoughSpace(anchor);
        return;
    }
    x0 = std::min(x0, maxX);
    y0 = std::min(y0, maxY);
    for (int i = 0; i < list.size(); ++i) {
        const QRect& r = layout.rects[i];
        QRect target(qRound(r.left() + std::max(x0, double(avail.left()))),
                     qRound(r.top() + std::max(y0, double(avail.top()))), r.width(), r.height());
        if (!list[i] || !target.isValid()) {
            continue;
        }
        target = target.marginsRemoved(packMargins(list[i]));
        if (target.isValid()) {
            placeByContent(list[i], target);
        }
    }
}
