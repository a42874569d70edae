#include "screenshot/ShotQRCodeControl.h"

#include "screenshot/QRCodeLayer.h"
#include "screenshot/ScreenShotQRCodeAction.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShotInfoBars.h"
#include "screenshot/ShotInfoButtonBar.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"

#include <QPushButton>

void ShotQRCodeControl::start()
{
    const int mode = QRCodeLayer::mode();
    if (mLayer || mView->isPathSelectMode() || mode == QRCodeLayer::Disabled ||
        !mView->findChild<ShotInfoBars*>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    mAction = new ScreenShotQRCodeAction(mView);
    ShotInfoButtonBar* bar = mView->shotInfoButtonBar();
    mLayer = new QRCodeLayer(bar ? bar->qrButton() : nullptr, mView);
    // A card's copy or link ends the shot: with marks drawn the user is asked first.
    QPointer<ScreenShotView> view(mView);
    mLayer->setFinishCheck([view](QRCodePopupWidget::Finish finish) {
        return view && view->leaveGuard().mayLeave(finish == QRCodePopupWidget::OpenLink
                                                       ? ShotLeaveGuard::QRCodeLink
                                                       : ShotLeaveGuard::QRCodeText);
    });
    QObject::connect(mLayer, &QRCodeLayer::sigActionFinish, mView, &ScreenShotView::exitShot);
    QObject::connect(mLayer, &QRCodeLayer::sigPopupVisibleChanged, mView, &ScreenShotView::setQRPopupVisible);
    QObject::connect(mAction, &ScreenShotQRCodeAction::sigResultJson, mLayer, &QRCodeLayer::setResultJson);
    mLayer->setDetectEnable(mode == QRCodeLayer::AutoEnable || mode == QRCodeLayer::ShowContent);
    updateDisplayRect();
    mAction->start();
}

QRCodeLayer* ShotQRCodeControl::layer() const
{
    return mLayer;
}

void ShotQRCodeControl::updateDisplayRect()
{
    if (!mLayer) {
        return;
    }
    TrigerGraphicRectSelectItem* item = mView->selectItem();
    const int status = mView->getScreenshotStatus();
    const bool shown = item && !mView->isPreviewing() && status >= ScreenShotView::StatusPresetSelected &&
                       status != ScreenShotView::StatusEnded;
    mLayer->setDisplayRect(shown ? item->rect().toRect() : QRect());
}

void ShotQRCodeControl::onHover(const QPointF& scenePos)
{
    if (mLayer) {
        mLayer->onHover(scenePos);
    }
}

void ShotQRCodeControl::setDetectEnable(bool enable)
{
    if (QRCodeLayer::mode() == QRCodeLayer::Disabled || !mLayer || mLayer->detectEnabled() == enable) {
        return;
    }
    // The layer follows its button's click, so the button shows the new state too.
    ShotInfoButtonBar* bar = mView->shotInfoButtonBar();
    if (bar && bar->qrButton()) {
        bar->qrButton()->click();
    } else {
        mLayer->setDetectEnable(enable);
    }
}

bool ShotQRCodeControl::detectEnabled() const
{
    return QRCodeLayer::mode() != QRCodeLayer::Disabled && mLayer && mLayer->detectEnabled();
}

bool ShotQRCodeControl::resultReady() const
{
    return mLayer && mLayer->hasResult();
}

QJsonDocument ShotQRCodeControl::resultJson() const
{
    return mLayer ? mLayer->getResultJson() : QJsonDocument();
}
