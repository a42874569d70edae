#include "pins/PinMouseGesture.h"

#include "base/GlobalSettings.h"
#include "keymouse/KeyMouseHelpers.h"
#include "pins/PinThumbnailMode.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinWindowTransfer.h"
#include "pins/PinGraphicView.h"
#include "pins/selection/PinMutilSelect.h"
#include "utils/JuxCursor.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace PinMouseGestureDetail {
const QString kLockMode = QStringLiteral("EnterLockMode");
const QString kCenterPos = QStringLiteral("CenterPos");
const QString kTransform = QStringLiteral("Transform");
constexpr int kLockTipDistance = 48;
constexpr int kDragThreshold = 16;
constexpr int kDragImageSide = 256;
} // namespace PinMouseGestureDetail

void PinMouseGesture::restartAt(const QPoint& global)
{
    if (!mDragging) {
        return;
    }
    mDragStartGlobal = global;
    mDragStartCenter = mPin.centerPos();
    mDragStartTransform = mPin.viewTransform();
    if (mResizing) {
        const int part = mPin.mSelection.dragState;
        mPin.mSelection.rect = mPin.contentRect();
        mPin.mSelection.dragState = 0;
        mPin.mSelection.grabbed = 0;
        mPin.mSelection.lastPoint = global;
        mPin.mSelection.beginDrag(global, part);
    }
}

bool PinMouseGesture::runMouseAction(int code)
{
    if (code == 0) {
        return false;
    }
    const GlobalSettings::PinMouse& mouse = GlobalSettings::instance().pinMouse;
    if (code == mouse.close) {
        mPin.inMouseEvent = true;
        mPin.closePin();
        mPin.inMouseEvent = false;
        return true;
    }
    if (code == mouse.destroy) {
        mPin.inMouseEvent = true;
        mPin.destoryPin();
        mPin.inMouseEvent = false;
        return true;
    }
    if (code == mouse.roi) {
        if (mPin.isDisplayRoiMode()) {
            mPin.setDisplayMode(0, QPoint(0, 0));
        } else {
            mPin.setDisplayMode(1, QCursor::pos());
        }
        return true;
    }
    if (code == mouse.reset) {
        if (mPin.canTransform() && GlobalSettings::instance().pin.midButtonScaleMode != 0) {
            mPin.toggleResetView(QCursor::pos());
            if (PinMutilSelect::instance()->holdsTogether(&mPin)) {
                PinMutilSelect::instance()->syncResetView(&mPin);
            }
        }
        return true;
    }
    if (code == mouse.menu) {
        const QPoint global = QCursor::pos();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, mPin.mapFromGlobal(global), global);
        QCoreApplication::sendEvent(&mPin, &request);
        return true;
    }
    if (code == mouse.multiSelect) {
        PinMutilSelect::instance()->toggle(&mPin);
        return true;
    }
    return mPin.runLayerMouseAction(code);
}

bool PinMouseGesture::isAdjustCode(int code)
{
    const GlobalSettings::PinMouse& mouse = GlobalSettings::instance().pinMouse;
    // Both adjustments move or resize; the second one is meant to work over a text layer too.
    return code != 0 && (code == mouse.adjust || code == mouse.adjustWithoutFloatLayer);
}

int PinMouseGesture::runningCode() const
{
    return mDragging ? mAdjustCode : 0;
}

bool PinMouseGesture::press(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mLeftMovedSincePress = false;
    }
    const int pressCode = GetMouseActionButton(event);
    if (event->button() == Qt::LeftButton && isAdjustCode(pressCode)) {
        mAdjustCode = pressCode;
        mDragStartGlobal = event->globalPos();
        mDragRefused = !mPin.canTransform();
        if (mDragRefused) {
            event->accept();
            return true;
        }
        mDragging = true;
        mDragStartGlobal = event->globalPos();
        mDragStartCenter = mPin.centerPos();
        // A press on the border band resizes, keeping the aspect ratio; inside it moves.
        mResizing = false;
        mPin.mSelection.rect = mPin.contentRect();
        mPin.mSelection.dragState = 0;
        mPin.mSelection.grabbed = 0;
        const int part = mPin.mSelection.hitTest(event->globalPos());
        if (GlobalSettings::instance().pin.resizeByMouseOnBorder && !mPin.isDisplayRoiMode() &&
            (part & RectSelection::Edges) && !(part & (RectSelection::Inside | RectSelection::Outside))) {
            const QRect src = mPin.srcGeometry();
            const QRectF mapped = mPin.viewTransform().mapRect(QRectF(0, 0, src.width(), src.height()));
            mPin.mSelection.keptRatio = mapped.height() > 0 ? mapped.width() / mapped.height() : -1;
            mPin.mSelection.minSide = 8;
            mResizing = mPin.mSelection.beginDrag(event->globalPos(), part) != 0;
            mDragStartTransform = mPin.viewTransform();
        }
        if (!mResizing && PinMutilSelect::instance()->contains(&mPin)) {
            PinMutilSelect::instance()->beginGroupMove(&mPin, event);
        }
        event->accept();
        return true;
    }
    const int dragCode = GlobalSettings::instance().pinMouse.dragContent;
    if (dragCode != 0 && GetMouseActionButton(event) == dragCode) {
        // Starts only once the pointer has gone 16 pixels, so a click stays a click.
        mContentDragPending = true;
        mContentDragPress = event->globalPos();
        event->accept();
        return true;
    }
    if (mPin.mThumbnailAllowed && mPin.isDisplayRoiMode() &&
        GetMouseActionButton(event) == GlobalSettings::instance().pinMouse.moveRoiRegion) {
        mPin.mThumbnail->beginRoiMove(event->globalPos());
        event->accept();
        return true;
    }
    if (mPin.mThumbnailAllowed &&
        GetMouseActionButton(event) == GlobalSettings::instance().pinMouse.selectRoiRegion) {
        mPin.mThumbnail->beginSelect(event->globalPos());
        event->accept();
        return true;
    }
    if (runMouseAction(GetMouseActionButton(event))) {
        event->accept();
        return true;
    }
    return false;
}

void PinMouseGesture::updateHoverCursor(const QPoint& global)
{
    if (!mPin.canTransform()) {
        mLastHoverHit = 0;
        return;
    }
    mPin.mSelection.rect = mPin.contentRect();
    // While the glow shows, the inside wins over the border band.
    mPin.mSelection.preferInterior = mPin.animation() && mPin.animation()->isShadowVisible() ? 1 : 0;
    mPin.mSelection.disabledParts = GlobalSettings::instance().pin.resizeByMouseOnBorder ? 0 : int(RectSelection::Edges);
    const int hit = mPin.mSelection.hitTest(global);
    if (hit == mLastHoverHit) {
        return;
    }
    mLastHoverHit = hit;
    QCursor cursor(Qt::ArrowCursor);
    switch (hit) {
    case RectSelection::Left:
    case RectSelection::Right:
        cursor = QCursor(Qt::SizeHorCursor);
        break;
    case RectSelection::Top:
    case RectSelection::Bottom:
        cursor = QCursor(Qt::SizeVerCursor);
        break;
    case RectSelection::TopLeft:
    case RectSelection::BottomRight:
        cursor = QCursor(Qt::SizeFDiagCursor);
        break;
    case RectSelection::TopRight:
    case RectSelection::BottomLeft:
        cursor = QCursor(Qt::SizeBDiagCursor);
        break;
    case RectSelection::Outside:
        cursor = JuxCursor::getJuxCursor(JuxCursor::Cross, mPin.screenPixelRatio());
        break;
    default:
        break;
    }
    mPin.setCursor(cursor);
    if (mPin.view()) {
        mPin.view()->setCursor(cursor);
    }
}

bool PinMouseGesture::move(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        mLeftMovedSincePress = true;
    }
    if (event->buttons() == Qt::NoButton) {
        updateHoverCursor(event->globalPos());
    }
    if (mDragging && (event->buttons() & Qt::LeftButton)) {
        if (mResizing) {
            mPin.mSelection.dragTo(event->globalPos(), QRectF(), false, false, false, false);
            const QRectF start = mPin.mSelection.startRect.normalized();
            const QRectF now = mPin.mSelection.rect.normalized();
            if (start.width() > 0 && start.height() > 0) {
                const double k = (now.width() / start.width() + now.height() / start.height()) * 0.5;
                mPin.data.setValue(PinMouseGestureDetail::kTransform,
                              mDragStartTransform * QTransform::fromScale(k, k));
            }
            mPin.data.setValue(PinMouseGestureDetail::kCenterPos, now.center());
            mPin.layoutWindow();
        } else {
            mPin.setCenterPos(mDragStartCenter + QPointF(event->globalPos() - mDragStartGlobal));
            if (PinMutilSelect::instance()->contains(&mPin)) {
                PinMutilSelect::instance()->moveGroup(&mPin, event);
            }
        }
        event->accept();
        return true;
    }
    if (mContentDragPending && event->buttons() != Qt::NoButton) {
        if ((event->globalPos() - mContentDragPress).manhattanLength() >= PinMouseGestureDetail::kDragThreshold) {
            mContentDragPending = false;
            startContentDrag();
        }
        event->accept();
        return true;
    }
    if (mPin.mThumbnail->isMovingRoi() && event->buttons() != Qt::NoButton) {
        mPin.mThumbnail->roiMoveTo(event->globalPos());
        event->accept();
        return true;
    }
    if (mPin.mThumbnail->isSelecting() && event->buttons() != Qt::NoButton &&
        mPin.mThumbnail->selectRoiMove(event->globalPos())) {
        event->accept();
        return true;
    }
    return false;
}

void PinMouseGesture::clearSelectionOnRelease(QMouseEvent* event)
{
    PinMutilSelect* selection = PinMutilSelect::instance();
    const int modifiers = GlobalSettings::instance().pinMouse.multiSelect & int(Qt::KeyboardModifierMask);
    if (modifiers == 0 || (int(event->modifiers()) & modifiers) == modifiers || selection->count() == 0) {
        return;
    }
    if (!selection->contains(&mPin) || (event->button() == Qt::LeftButton && !mLeftMovedSincePress)) {
        selection->clear();
    }
}

bool PinMouseGesture::release(QMouseEvent* event)
{
    clearSelectionOnRelease(event);
    if (mDragging && event->button() == Qt::LeftButton) {
        if (!mResizing && PinMutilSelect::instance()->contains(&mPin)) {
            PinMutilSelect::instance()->endGroupMove();
        }
        mDragging = false;
        mResizing = false;
        mPin.mSelection.dragState = 0;
        mPin.mSelection.grabbed = 0;
        mPin.record().setPos(mPin.geometryRect().topLeft());
        mPin.saveSoon();
        event->accept();
        return true;
    }
    if (mDragRefused && event->button() == Qt::LeftButton) {
        mDragRefused = false;
        // The user tried to move a locked pin.
        if (mPin.cursorModes == QSet<QString>{PinMouseGestureDetail::kLockMode} &&
            (event->globalPos() - mDragStartGlobal).manhattanLength() >
                PinMouseGestureDetail::kLockTipDistance) {
            mPin.showLockTip();
        }
        event->accept();
        return true;
    }
    if (mContentDragPending) {
        mContentDragPending = false;
    }
    if (mPin.mThumbnail->isMovingRoi()) {
        mPin.mThumbnail->endRoiMove();
        event->accept();
        return true;
    }
    // A region too small to use is a click.
    if (mPin.mThumbnail->isSelecting() && mPin.mThumbnail->selectRoiRelease()) {
        event->accept();
        return true;
    }
    mPin.mThumbnail->cancelSelect();
    if (runMouseAction(GetMouseActionButton(event))) {
        event->accept();
        return true;
    }
    return false;
}

bool PinMouseGesture::doubleClick(QMouseEvent* event)
{
    mDragging = false;
    mDragRefused = false;
    if (runMouseAction(GetMouseActionButton(event))) {
        event->accept();
        return true;
    }
    return false;
}


QPixmap PinMouseGesture::contentDragImage(const QPixmap& content)
{
    const int side = PinMouseGestureDetail::kDragImageSide;
    if (content.width() < side && content.height() < side) {
        return content;
    }
    int w = content.width();
    int h = content.height();
    if (w > side) {
        h = h * side / w;
        w = side;
    }
    if (h > side) {
        w = w * side / h;
        h = side;
    }
    QPixmap image(std::max(w, 1), std::max(h, 1));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(0.8);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(image.rect(), content);
    return image;
}

void PinMouseGesture::startContentDrag()
{
    if (mActiveDrag) {
        return;
    }
    const QPixmap content = mPin.grabPixmap(true);
    QMimeData* mime = mPin.toMimeData(&content);
    if (!mime) {
        return;
    }
    auto* drag = new QDrag(&mPin);
    drag->setMimeData(mime);
    const QPixmap image = contentDragImage(content);
    drag->setPixmap(image);
    drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));
    mActiveDrag = drag;
    // The drag runs its own event loop; the pin may be closed meanwhile.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}
