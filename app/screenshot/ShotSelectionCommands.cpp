#include "screenshot/ShotSelectionCommands.h"

#include "base/RectUtils.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicScene.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShortcutTipsWidget.h"
#include "screenshot/ShotInfoButtonBar.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"

#include <QCursor>
#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>

void ShotSelectionCommands::setRect(const QRect& rect)
{
    ScreenShotView* view = mView;
    QPointer<ScreenShotView> self(view);
    QPointer<TrigerGraphicRectSelectItem> item(view->selectItem());
    auto gone = [&](const char* step) {
        if (self && item) {
            return false;
        }
        qWarning().noquote() << QStringLiteral(
                                    "[ShotSelectionCommands::setRect] View or selection item was destroyed "
                                    "while %1")
                                    .arg(QLatin1String(step));
        return true;
    };
    if (!item) {
        return;
    }
    item->setRect(QRectF(rect));
    if (gone("setting selection rect")) {
        return;
    }
    item->setStatus(TrigerGraphicRectSelectItem::StatusCustom);
    if (gone("setting selection status")) {
        return;
    }
    item->updateShape();
    if (gone("updating selection shape")) {
        return;
    }
    if (view->getScreenshotStatus() < ScreenShotView::StatusSelected) {
        view->setScreenshotStatus(ScreenShotView::StatusSelected);
        if (gone("updating screenshot status")) {
            return;
        }
    }
    view->updatePointInfoVisible();
    if (ShortcutTipsWidget* tips = view->shortcutTips()) {
        tips->setAvoidRect(0, view->shotRect());
    }
}

void ShotSelectionCommands::setKeptRatio(double ratio)
{
    if (mView->isPathSelectMode()) {
        return;
    }
    mView->selectItem()->setKeptRatio(ratio);
    if (ShotInfoButtonBar* bar = mView->shotInfoButtonBar()) {
        bar->syncKeepRatio();
    }
}

void ShotSelectionCommands::setRoundRadius(double radius)
{
    if (mView->isPathSelectMode()) {
        return;
    }
    mView->selectItem()->setRoundRadius(radius);
    if (ShotInfoButtonBar* bar = mView->shotInfoButtonBar()) {
        bar->setRoundRadiusFromView(radius);
    }
}

void ShotSelectionCommands::selectScreenOrAll()
{
    mView->selectItem()->selectScreenOrAll(mView->origin());
    if (mView->getScreenshotStatus() < ScreenShotView::StatusSelected) {
        mView->setScreenshotStatus(ScreenShotView::StatusSelected);
    }
}

void ShotSelectionCommands::beginCaptureAreaEdit(bool remove)
{
    ScreenShotView* view = mView;
    TrigerGraphicRectSelectItem* selection = view->selectItem();
    const int status = view->getScreenshotStatus();
    if (!selection || (status != ScreenShotView::StatusSelected && status != ScreenShotView::StatusEditing)) {
        return;
    }
    if (selection->selectPath().isEmpty() &&
        selection->selectMode() != TrigerGraphicRectSelectItem::ModeWindow) {
        return;
    }
    QPointer<ScreenShotView> self(view);
    QPointer<TrigerGraphicRectSelectItem> item(selection);
    const int result = selection->beginRegionEdit(remove ? TrigerGraphicRectSelectItem::RegionEditRemove
                                                         : TrigerGraphicRectSelectItem::RegionEditAdd);
    if (!self || !item) {
        qWarning() << "[ShotSelectionCommands::beginCaptureAreaEdit] View or selection item was destroyed "
                      "while beginning region edit";
        return;
    }
    if (result == TrigerGraphicRectSelectItem::Superseded ||
        result == TrigerGraphicRectSelectItem::Destroyed) {
        qWarning() << "[ShotSelectionCommands::beginCaptureAreaEdit] Region-edit operation was superseded";
        return;
    }
    if (result != TrigerGraphicRectSelectItem::Done) {
        return;
    }
    QTimer::singleShot(0, view, [view]() {
        if (view->graphicScene()->focusItem()) {
            SceneFocus::dropItem(view->graphicScene()->focusItem());
        }
        view->setFocus(Qt::ShortcutFocusReason);
    });
}

void ShotSelectionCommands::moveBy(int x, int y)
{
    // Held arrow keys speed up; a new overlay starts at the first step.
    mMoveFactor = mLastMove.isValid() && mLastMove.elapsed() < 100 ? std::min(mMoveFactor * 1.1, 30.0) : 1.0;
    mLastMove.restart();
    const int dx = int(x * mMoveFactor);
    const int dy = int(y * mMoveFactor);
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    if (item->status() < TrigerGraphicRectSelectItem::StatusCustom || item->isLeftPressed()) {
        QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
        return;
    }
    if (item->status() != TrigerGraphicRectSelectItem::StatusCustom) {
        return;
    }
    applyKeyboardRect(RectUtils::MoveInside(item->rect().translated(dx, dy), item->boundingRect()));
}

void ShotSelectionCommands::adjustBy(int x1, int y1, int x2, int y2)
{
    if (mView->isPathSelectMode()) {
        return;
    }
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    if (item->status() == TrigerGraphicRectSelectItem::StatusPreset) {
        item->setStatus(TrigerGraphicRectSelectItem::StatusCustom);
    }
    if (item->status() != TrigerGraphicRectSelectItem::StatusCustom) {
        return;
    }
    applyKeyboardRect(item->rect().adjusted(x1, y1, x2, y2));
}

void ShotSelectionCommands::applyKeyboardRect(const QRectF& rect)
{
    mView->areaSteps().nudged();
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    item->setRect(rect);
    item->update(rect.adjusted(-50, -50, 50, 50));
    item->updateShape();
    mView->refreshPointInfo();
}
