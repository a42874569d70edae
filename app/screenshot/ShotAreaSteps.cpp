#include "screenshot/ShotAreaSteps.h"

#include "editor/TrigerEditItemUnredo.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShotEditHook.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"

#include <QPointer>
#include <QTimer>

namespace {

const QString& areaStepKey()
{
    static const QString key = QStringLiteral("ShotArea");
    return key;
}

} // namespace

void ShotAreaSteps::start()
{
    mStarted = true;
    mPending = false;
    mNudge = false;
    mCommitted = mView->history().selectionBytes();
}

void ShotAreaSteps::reset()
{
    mStarted = false;
    mPending = false;
    mNudge = false;
    mCommitted.clear();
}

void ShotAreaSteps::changed()
{
    if (!mStarted || mApplying || mPending) {
        return;
    }
    mPending = true;
    QPointer<ScreenShotView> view(mView);
    QTimer::singleShot(0, mView, [this, view] {
        if (view) {
            commit();
        }
    });
}

void ShotAreaSteps::commit()
{
    mPending = false;
    ShotEditHook* edit = mView->shotEdit();
    TrigerEditItemUnredo* unredo = edit ? edit->undoHistory() : nullptr;
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    if (!mStarted || !unredo || !item || mView->getScreenshotStatus() == ScreenShotView::StatusEnded) {
        return;
    }
    // A drag is one step, taken when it ends.
    if (item->isLeftPressed()) {
        return;
    }
    const QByteArray area = mView->history().selectionBytes();
    if (area == mCommitted) {
        mNudge = false;
        return;
    }
    const QByteArray before = mCommitted;
    mCommitted = area;
    const bool nudge = mNudge;
    mNudge = false;
    QPointer<ScreenShotView> view(mView);
    auto bringBack = [this, view](const QByteArray& bytes) {
        return [this, view, bytes] {
            if (view) {
                apply(bytes);
            }
        };
    };
    if (nudge && unredo->extendNewestCustom(areaStepKey(), bringBack(area))) {
        return;
    }
    unredo->commitCustom(areaStepKey(), bringBack(before), bringBack(area));
}

void ShotAreaSteps::apply(const QByteArray& area)
{
    mApplying = true;
    // A step to no area at all (a reset) is taken again by a reset.
    if (TrigerGraphicRectSelectItem::readSelectionRect(area, nullptr).isEmpty()) {
        mView->resetStatus();
    } else {
        mView->restoreShotRect(area);
    }
    mApplying = false;
    mCommitted = mView->history().selectionBytes();
}
