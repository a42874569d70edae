#include "screenshot/ShotInfoBars.h"

#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShotInfoBar.h"
#include "screenshot/ShotInfoBarPlacement.h"
#include "screenshot/ShotSettings.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "style/PixelRatio.h"

#include <QDebug>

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

// The rectangle dialog and the capture-area editing are the view's own; a view without them
// says so instead of failing quietly.
void callViewSlot(ScreenShotView* view, const char* slot)
{
    const QByteArray signature = QByteArray(slot) + "()";
    if (view->metaObject()->indexOfMethod(signature.constData()) < 0) {
        qInfo().noquote()
            << QStringLiteral("[ShotInfoBars::callViewSlot] %1 not available").arg(QLatin1String(slot));
        return;
    }
    QMetaObject::invokeMethod(view, slot);
}

} // namespace

ShotInfoBars::ShotInfoBars(ScreenShotView* view) : QObject(view), mView(view)
{
    mInfoBar = new ShotInfoBar;
    mInfoBarProxy = createTrigerGraphicsProxyWidget(view->graphicScene(), mInfoBar, Qt::WindowFlags());
    mInfoBarProxy->setZValue(kZValue);
    mInfoBarProxy->setAcceptedMouseButtons(Qt::NoButton);
    mInfoBarProxy->setAcceptHoverEvents(false);
    connect(mInfoBar, &ShotInfoBar::sigAdjustRectRequested, view,
            [view] { callViewSlot(view, "showAdjustRectDialog"); });
    connect(mInfoBar, &ShotInfoBar::sigAddCaptureArea, view,
            [view] { callViewSlot(view, "addCaptureArea"); });
    connect(mInfoBar, &ShotInfoBar::sigRemoveCaptureArea, view,
            [view] { callViewSlot(view, "removeCaptureArea"); });
    connect(view, &ScreenShotView::sigStatusChanged, this, &ShotInfoBars::onStatusChanged);
    if (TrigerGraphicRectSelectItem* item = view->selectItem()) {
        connect(item, &TrigerGraphicRectSelectItem::sigSectionChange, this, &ShotInfoBars::updatePos);
        connect(item, &TrigerGraphicRectSelectItem::sigSectionChangeEnd, this, &ShotInfoBars::updatePos);
        connect(item, &TrigerGraphicRectSelectItem::sigSelectModeChanged, this,
                [this] { updateVisible(true); });
    }
}

ShotInfoBars::~ShotInfoBars() = default;

void ShotInfoBars::onStatusChanged(int status)
{
    if (status == mLastStatus) {
        updatePos();
        return;
    }
    mLastStatus = status;
    if (status == ScreenShotView::StatusEnded) {
        updateVisible(false);
        return;
    }
    updateVisible(true);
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
    if (mPosValid && viewRect == mLastViewRect && screenRect == mLastScreenRect) {
        return;
    }
    mInfoBar->setShotRect(screenRect, status > ScreenShotView::StatusPresetSelected);
    const double ratio = getPixelRatio(screenRect.center());
    mInfoBar->setScale(ratio);
    const QSize size = mInfoBar->sizeHint();
    if (mInfoBar->size() != size) {
        mInfoBar->resize(size);
    }
    QRect screen;
    if (JuxScreenManager* manager = JuxScreenManager::instance()) {
        const JuxScreen* s = manager->screenAt(screenRect.center(), false, false);
        if (!s) {
            s = manager->primaryScreen();
        }
        if (s) {
            screen = s->geometry().translated(-mView->origin());
        }
    }
    const double margin = item->borderWidth() + item->handleMargin();
    const QPoint pos = ShotInfoBarPlacement::infoBarPos(viewRect, screen, size, margin);
    if (mInfoBarProxy->pos().toPoint() != pos) {
        mInfoBarProxy->setPos(pos);
    }
    mLastViewRect = viewRect;
    mLastScreenRect = screenRect;
    mPosValid = true;
}
