#include "screenshot/ShotAreaRecapture.h"

#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicScene.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShotEditHook.h"
#include "screenshot/ShotShortcutTipsHost.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"

#include <QTimer>

void ShotAreaRecapture::run()
{
    struct Shown
    {
        bool layer, item, tips, markBar, loupe;
    };
    ScreenShotView* view = mView;
    ShotShortcutTipsHost* tips = mTips;
    // The marks stay on the new screens; the shot they were drawn on stays in the history.
    view->leaveGuard().keepMarks();
    ScreenShotBgLayer* layer = view->bgLayer();
    TrigerGraphicRectSelectItem* item = view->selectItem();
    ShotEditHook* edit = view->shotEdit();
    const Shown was{layer && layer->isVisible(), item && item->isVisible(), tips->isShown(),
                    edit && edit->isMarkBarVisible(), view->isPointInfoVisible()};
    if (layer) {
        layer->hide();
    }
    if (item) {
        item->hide();
    }
    tips->setShown(false);
    if (was.markBar) {
        edit->setMarkBarVisible(false);
    }
    view->setPointInfoVisible(false);
    view->graphicScene()->update();
    view->viewport()->update();
    view->window()->hide();
    // The window manager needs a moment to take the overlay off the screens before they are captured.
    QTimer::singleShot(150, view, [view, tips, was]() {
        ScreenShotBgLayer* layer = view->bgLayer();
        TrigerGraphicRectSelectItem* item = view->selectItem();
        if (layer) {
            layer->syncScreens(true);
        }
        view->history().screensRetaken();
        view->graphicScene()->clearBackgroundPixmap();
        if (layer) {
            layer->setVisible(was.layer);
        }
        if (item) {
            item->setVisible(was.item);
        }
        tips->setShown(was.tips);
        if (was.markBar && view->shotEdit()) {
            view->shotEdit()->setMarkBarVisible(true);
        }
        if (was.loupe) {
            view->setPointInfoVisible(true);
        }
        view->window()->show();
        view->window()->activateWindow();
        if (view->graphicScene()->focusItem()) {
            SceneFocus::dropItem(view->graphicScene()->focusItem());
        }
        view->setFocus(Qt::OtherFocusReason);
    });
}
