#include "RecordBarPlacement.h"

#include "actionsbar/ActionsBar.h"
#include "actionsbar/ActionsBarLayer.h"
#include "actionsbar/AdvancedLabel.h"
#include "base/RectUtils.h"
#include "screenmanager/JuxScreenManager.h"

#include <QScopedValueRollback>

#include <algorithm>

RecordBarPlacement::RecordBarPlacement(ActionsBar* bar) : QObject(bar), mBar(bar)
{
    // The bar sizes itself anew as its content or its screen changes, and first as it shows.
    connect(bar, &ActionsBar::sigGeometryChanged, this, &RecordBarPlacement::onBarGeometryChanged);
}

void RecordBarPlacement::place(const QRect& area, const QRect& framed)
{
    if (!mBar) {
        return;
    }
    mArea = area;
    mFramed = framed;
    mNoRoomFor = QSize();
    const QScopedValueRollback<bool> placing(mPlacing, true);
    RectUtils::AdjustActionBarByFllowRect(mBar, framed, QPoint(), true);
    standClear();
}

void RecordBarPlacement::onBarGeometryChanged()
{
    if (mPlacing || !mArea.isValid() || (mBar && mBar->size() == mNoRoomFor)) {
        return;
    }
    const QScopedValueRollback<bool> placing(mPlacing, true);
    standClear();
}

void RecordBarPlacement::standClear()
{
    // Before it shows, the bar's size does not count its items yet.
    if (!mBar->isVisible() || !mBar->geometryGlobal().intersects(mArea)) {
        return;
    }
    const QRect available = availableAround();
    if (!available.isValid()) {
        return;
    }
    const QRect rooms[] = {QRect(QPoint(mFramed.right() + 1, available.top()), available.bottomRight()),
                           QRect(available.topLeft(), QPoint(mFramed.left() - 1, available.bottom()))};
    const bool rightFirst = rooms[0].width() >= rooms[1].width();
    for (const bool right : {rightFirst, !rightFirst}) {
        if (standBeside(rooms[right ? 0 : 1], right)) {
            return;
        }
    }
    // No side has room: along the frame again, over the area.
    RectUtils::AdjustActionBarByFllowRect(mBar, mFramed, QPoint(), true);
    mNoRoomFor = mBar->size();
}

bool RecordBarPlacement::standBeside(const QRect& room, bool onTheRight)
{
    auto* layer = qobject_cast<ActionsBarLayer*>(mBar->getLayer(0));
    if (!layer || room.width() <= 0 || room.height() <= 0) {
        return false;
    }
    // Its rows wrap to the room's width.
    mBar->updateLimitRefRectGlobal(room);
    const QSize size = mBar->size();
    if (size.width() > room.width() || size.height() >= room.height()) {
        return false;
    }
    // Level with the frame's bottom, as below it, where the room allows.
    const int x = onTheRight ? room.left() : room.right() + 1 - size.width();
    const int y = std::clamp(mFramed.bottom() + 1 - size.height(), room.top(), room.bottom() - size.height());
    // The bar lays the right end of its rows at the right edge of the rectangle it follows and
    // its top edge on that rectangle's last row: a rectangle of one pixel puts it at (x, y).
    const QRect rows = mBar->calcRealGlobalGeometry();
    const int rowsRight = rows.right() - mBar->geometryGlobal().left();
    mBar->updatePrimaryRefRectGlobal(QRect(x - layer->shadowSize() + rowsRight, y, 1, 1));
    const QRect placed = mBar->geometryGlobal();
    return room.contains(placed) && !placed.intersects(mArea);
}

QRect RecordBarPlacement::availableAround() const
{
    if (JuxScreenManager::isInited()) {
        const JuxScreenManager* manager = JuxScreenManager::instance();
        const JuxScreen* screen = manager->screenAt(mFramed.center(), true, false);
        if (!screen) {
            screen = manager->primaryScreen();
        }
        if (screen) {
            return screen->availableGeometry();
        }
    }
    return QRect();
}
