#include "screenshot/ScreenShotQRCodeAction.h"

#include "base/QRCodeRunable.h"
#include "base/ThreadWorker.h"
#include "editor/TrigerGraphicScene.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"

ScreenShotQRCodeAction::ScreenShotQRCodeAction(ScreenShotView* view) : QObject(view), mView(view) {}

ScreenShotQRCodeAction::~ScreenShotQRCodeAction() = default;

void ScreenShotQRCodeAction::start()
{
    if (!mView) {
        return;
    }
    QPixmap image = mView->graphicScene()->backgroundPixmap();
    QPoint offset;
    const QRect selected = mView->selectItem() ? mView->selectItem()->rect().toRect() : QRect();
    if (mView->getScreenshotStatus() >= ScreenShotView::StatusPresetSelected && !selected.isEmpty()) {
        const double ratio = image.devicePixelRatio();
        image = image.copy(QRectF(QPointF(selected.topLeft()) * ratio, QSizeF(selected.size()) * ratio).toRect());
        image.setDevicePixelRatio(ratio);
        offset = selected.topLeft();
    }
    auto* task = new QRCodeRunable(image, offset);
    connect(task, &QRCodeRunable::finished, this, &ScreenShotQRCodeAction::sigResultJson, Qt::QueuedConnection);
    ThreadWorker::instance()->start(task);
}
