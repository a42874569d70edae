#include "screenshot/ShotInfoBars.h"

#include "base/ShotSettings.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShotEditHook.h"
#include "screenshot/ShotInfoBar.h"
#include "screenshot/ShotInfoBarPlacement.h"
#include "screenshot/ShotInfoButtonBar.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "style/PixelRatio.h"
#include "widget/ButtonWithFloatPanel.h"
#include "widget/FloatPanel.h"

#include <QCursor>

#include <algorithm>

namespace {

bool inArea(int status)
{
    return status == ScreenShotView::StatusSelected || status == ScreenShotView::StatusEditing;
}

bool showsInfo(int status)
{
    return status == ScreenShotView::StatusPresetSelected || status == ScreenShotView::StatusSelecting ||
           inArea(status);
}

bool showInfoBarSetting()
{
    return ShotSettings::getBool(QStringLiteral("Screenshot.ShowInfoBar"), true);
}

QRect screenOf(const QRect& screenRect, QPoint origin)
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    if (!manager) {
        return QRect();
    }
    const JuxScreen* s = manager->screenAt(screenRect.center(), false, false);
    if (!s) {
        s = manager->primaryScreen();
    }
    return s ? s->geometry().translated(-origin) : QRect();
}

// The panels of the bar's buttons must fit beside it too.
int widestPanel(const QWidget* bar)
{
    int widest = 0;
    for (const ButtonWithFloatPanel* button : bar->findChildren<ButtonWithFloatPanel*>()) {
        if (const FloatPanel* panel = button->panel()) {
            const QSize size =
                panel->sizeHint().expandedTo(panel->minimumSizeHint()).expandedTo(panel->minimumSize());
            widest = std::max(widest, size.width());
        }
    }
    return widest;
}

// A bar's scene repaints where the bar now stands, but under X11 the place it left kept its
// old picture wherever the selection's own repaint did not reach: the size label of the last
// offered window stayed above the new one. The left place is repainted with the move.
void moveBar(QGraphicsProxyWidget* proxy, const QPoint& pos)
{
    const QRectF left = proxy->sceneBoundingRect();
    proxy->setPos(pos);
    if (proxy->scene() && proxy->isVisible()) {
        proxy->scene()->update(left);
    }
}

} // namespace

ShotInfoBars::ShotInfoBars(ScreenShotView* view) : QObject(view), mView(view)
{
    mInfoBar = new ShotInfoBar;
    mInfoBarProxy = createTrigerGraphicsProxyWidget(view->graphicScene(), mInfoBar, Qt::WindowFlags());
    mInfoBarProxy->setZValue(kZValue);
    mInfoBarProxy->setAcceptedMouseButtons(Qt::NoButton);
    mInfoBarProxy->setAcceptHoverEvents(false);
    connect(mInfoBar, &ShotInfoBar::sigAdjustRectRequested, view, &ScreenShotView::showAdjustRectDialog);
    connect(mInfoBar, &ShotInfoBar::sigAddCaptureArea, view, &ScreenShotView::addCaptureArea);
    connect(mInfoBar, &ShotInfoBar::sigRemoveCaptureArea, view, &ScreenShotView::removeCaptureArea);
    connect(view, &ScreenShotView::sigStatusChanged, this, &ShotInfoBars::onStatusChanged);
    if (TrigerGraphicRectSelectItem* item = view->selectItem()) {
        connect(item, &TrigerGraphicRectSelectItem::sigSectionChange, this, &ShotInfoBars::updatePos);
        connect(item, &TrigerGraphicRectSelectItem::sigSectionChangeEnd, this, &ShotInfoBars::updatePos);
        connect(item, &TrigerGraphicRectSelectItem::sigSelectModeChanged, this, [this] {
            if (mButtonBar) {
                mButtonBar->updateButtonsVisibility();
            }
            updateVisible(true);
        });
        connect(item, &TrigerGraphicRectSelectItem::sigRoundRadiusChange, this, [this](double radius) {
            if (mButtonBar) {
                mButtonBar->setRoundRadiusFromView(radius);
            }
        });
    }
    connect(view->graphicScene(), &TrigerGraphicScene::sigSceneMouseUpdate, this,
            &ShotInfoBars::updateForMousePos);
}

ShotInfoBars::~ShotInfoBars() = default;

ShotInfoButtonBar* ShotInfoBars::ensureButtonBar()
{
    if (!mView) {
        return nullptr;
    }
    if (!mButtonBar) {
        // The proxy owns the bar; the bar still knows the view for its buttons.
        mButtonBar = new ShotInfoButtonBar(mView);
        mButtonBar->resize(mButtonBar->sizeHint());
        mButtonBarProxy =
            createTrigerGraphicsProxyWidget(mView->graphicScene(), mButtonBar, Qt::WindowFlags());
        mButtonBarProxy->setZValue(kZValue);
        mPosValid = false;
        // The tool bar's panel of further finish buttons and this bar must not cover each other.
        FloatPanel* more = mView->shotEdit() ? mView->shotEdit()->moreButtonsPanel() : nullptr;
        if (more) {
            connect(more, &FloatPanel::sigVisibleChanged, this, [this, more](bool visible) {
                if (!mButtonBarProxy || !mView) {
                    return;
                }
                if (!visible) {
                    mButtonBarProxy->setVisible(buttonBarShown());
                    return;
                }
                const QRect scene = mButtonBarProxy->sceneBoundingRect().toAlignedRect();
                const QRect global(mView->mapToGlobal(mView->mapFromScene(scene.topLeft())), scene.size());
                if (more->geometry().intersects(global)) {
                    mButtonBarProxy->setVisible(false);
                }
            });
        }
    }
    if (TrigerGraphicRectSelectItem* item = mView->selectItem()) {
        mButtonBar->setScale(getPixelRatio(item->rect().toRect().translated(mView->origin()).center()));
    }
    mButtonBar->createButtons();
    mButtonBar->resize(mButtonBar->sizeHint());
    mButtonBarProxy->setVisible(buttonBarShown() &&
                                mView->getScreenshotStatus() != ScreenShotView::StatusEnded);
    return mButtonBar;
}

void ShotInfoBars::dropButtonBar()
{
    // The proxy owns the bar.
    delete mButtonBarProxy.data();
    delete mButtonBar.data();
    mButtonBarOnLeft = false;
    mPosValid = false;
}

bool ShotInfoBars::buttonBarShown() const
{
    return mButtonBar && mView && showInfoBarSetting() && mView->getScreenshotStatus() > 15;
}

void ShotInfoBars::onStatusChanged(int status)
{
    if (status == mLastStatus) {
        updatePos();
        return;
    }
    // Entering or leaving the edit state starts the button bar on its usual side again.
    if (status == ScreenShotView::StatusEditing || mLastStatus == ScreenShotView::StatusEditing) {
        mButtonBarOnLeft = false;
    }
    mLastStatus = status;
    if (status == ScreenShotView::StatusEnded) {
        updateVisible(false);
        return;
    }
    updateVisible(true);
}

void ShotInfoBars::prepareFirstShow()
{
    // The bar's style sheet at the pointer's screen's scale (passed down to every child) and its
    // first show (its native window): 3 to 4 ms after the overlay's show, done while it waits.
    if (!mInfoBar || !mInfoBarProxy || mInfoBarProxy->isVisible()) {
        return;
    }
    mInfoBar->setScale(getPixelRatio(QCursor::pos()));
    mInfoBarProxy->setVisible(true);
    mInfoBarProxy->setVisible(false);
}

void ShotInfoBars::updateVisible(bool show)
{
    if (!mInfoBar || !mView) {
        return;
    }
    const int status = mView->getScreenshotStatus();
    const bool area = show && inArea(status);
    const bool info = show && showInfoBarSetting() && showsInfo(status);
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    const bool modeParts = area && item && (item->selectMode() != 0 || item->isShapeSelection());
    mInfoBar->setSizeVisible(info);
    mInfoBar->setCaptureAreaButtonsVisible(modeParts);
    mInfoBar->setVisible(info || modeParts);
    mInfoBar->setAttribute(Qt::WA_TransparentForMouseEvents, !area);
    mInfoBarProxy->setAcceptedMouseButtons(area ? Qt::AllButtons : Qt::NoButton);
    mInfoBarProxy->setAcceptHoverEvents(area);
    mInfoBarProxy->setVisible(info || modeParts);
    if (mButtonBarProxy) {
        mButtonBarProxy->setVisible(info && area);
    }
    if (modeParts && item->selectMode() == TrigerGraphicRectSelectItem::ModeWindow) {
        mInfoBar->showMultiWindowGuide();
    }
    mPosValid = false;
    if (mInfoBarProxy->isVisible()) {
        mInfoBar->raise();
        updatePos();
    }
}

void ShotInfoBars::updatePos()
{
    if (!mInfoBar || !mView || mView->isExiting()) {
        return;
    }
    const int status = mView->getScreenshotStatus();
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    if (status <= 3 || !item) {
        return;
    }
    const QRect viewRect = item->rect().toRect();
    const QRect screenRect = viewRect.translated(mView->origin());
    const QRect toolBar = mToolBarRect ? mToolBarRect() : QRect();
    if (mPosValid && viewRect == mLastViewRect && screenRect == mLastScreenRect &&
        toolBar == mLastToolBarRect) {
        return;
    }
    const bool panelsMayOpen = status > ScreenShotView::StatusPresetSelected;
    mInfoBar->setShotRect(screenRect, panelsMayOpen);
    if (mButtonBar) {
        mButtonBar->setButtonsVisible(panelsMayOpen);
    }
    const double ratio = getPixelRatio(screenRect.center());
    mInfoBar->setScale(ratio);
    const QSize size = mInfoBar->sizeHint();
    if (mInfoBar->size() != size) {
        mInfoBar->resize(size);
    }
    if (mButtonBar) {
        mButtonBar->setScale(ratio);
    }
    const QRect screen = screenOf(screenRect, mView->origin());
    const double margin = item->borderWidth() + item->handleMargin();
    const QPoint pos = ShotInfoBarPlacement::infoBarPos(viewRect, screen, size, margin);
    if (mInfoBarProxy->pos().toPoint() != pos) {
        moveBar(mInfoBarProxy, pos);
    }
    if (mButtonBarProxy && buttonBarShown()) {
        placeButtonBar(viewRect, screen, ratio, margin, toolBar);
    }
    mLastViewRect = viewRect;
    mLastScreenRect = screenRect;
    mLastToolBarRect = toolBar;
    mPosValid = true;
}

void ShotInfoBars::placeButtonBar(const QRect& viewRect, const QRect& screen, double ratio, double margin,
                                  const QRect& toolBar)
{
    if (mButtonBar->size() != mButtonBar->sizeHint()) {
        mButtonBar->resize(mButtonBar->sizeHint());
    }
    ShotInfoBarPlacement::ButtonBarInput in;
    in.selection = viewRect;
    in.screen = screen;
    in.bar = mButtonBar->size();
    in.panelWidth = widestPanel(mButtonBar);
    in.gap = ShotInfoBarPlacement::gap(ratio);
    in.margin = margin;
    in.editing = mView->getScreenshotStatus() == ScreenShotView::StatusEditing;
    in.preferLeftInside = mButtonBarOnLeft;
    in.toolBar = toolBar;
    const ShotInfoBarPlacement::ButtonBarResult placed = ShotInfoBarPlacement::buttonBarRect(in);
    const QList<ButtonWithFloatPanel*> buttons = mButtonBar->findChildren<ButtonWithFloatPanel*>();
    for (ButtonWithFloatPanel* button : buttons) {
        button->setProperty("PreferExpandLeft", placed.panelsOpenLeft);
    }
    if (mButtonBarProxy->pos().toPoint() != placed.rect.topLeft()) {
        moveBar(mButtonBarProxy, placed.rect.topLeft());
    }
    for (ButtonWithFloatPanel* button : buttons) {
        if (FloatPanel* panel = button->panel()) {
            // Qt maps a proxied widget through the view that shows it.
            const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
            panel->onParentHoverEvent(global.contains(QCursor::pos()));
        }
    }
}

void ShotInfoBars::updateForMousePos(const QPointF& scenePos)
{
    if (!mView || !mButtonBarProxy || mView->getScreenshotStatus() != ScreenShotView::StatusEditing) {
        return;
    }
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    if (!item) {
        return;
    }
    const QRect viewRect = item->rect().toRect();
    const QRect bar = mButtonBarProxy->sceneBoundingRect().toAlignedRect();
    const int reach =
        ShotInfoBarPlacement::mouseReach(getPixelRatio(viewRect.translated(mView->origin()).center()));
    const bool onLeft =
        ShotInfoBarPlacement::sideForMouse(bar, viewRect, scenePos.toPoint(), reach, mButtonBarOnLeft);
    if (onLeft != mButtonBarOnLeft) {
        mButtonBarOnLeft = onLeft;
        mPosValid = false;
        updatePos();
    }
}
