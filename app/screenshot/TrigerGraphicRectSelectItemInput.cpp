#include "screenshot/TrigerGraphicRectSelectItem.h"

#include "base/ShotSettings.h"
#include "editor/TrigerGraphicScene.h"
#include "keymouse/KeyMouseHelpers.h"
#include "screenshot/RectAnimationTimer.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/TrigerGraphicRectSelectItemDetail.h"
#include "utils/JuxCursor.h"
#include "zoneprobe/ZoneProbeThreadWarp.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QtMath>

#include <algorithm>

Qt::MouseButton TrigerGraphicRectSelectItem::selectingButton() const
{
    return mView ? mView->selectionButton() : Qt::LeftButton;
}

QPoint TrigerGraphicRectSelectItem::edgePoint(QPoint p) const
{
    const QRectF& r = mRectSelection.rect;
    if (r.x() == 0 && r.y() == 0 && r.width() == 0 && r.height() == 0) {
        return p;
    }
    // A drag of the right or bottom edge keeps the pixel under the pointer inside.
    const QPointF c = r.center();
    return QPoint(p.x() >= c.x() ? p.x() + 1 : p.x(), p.y() >= c.y() ? p.y() + 1 : p.y());
}

QCursor TrigerGraphicRectSelectItem::screenshotCursor() const
{
    return JuxCursor::getJuxCursor(JuxCursor::Cross, mRectSelection.pixelRatio);
}

void TrigerGraphicRectSelectItem::updateCursorForPart(int part)
{
    if (part != 0 && (part & ~mRectSelection.disabledParts) == 0) {
        setCursor(Qt::ForbiddenCursor);
        return;
    }
    switch (part) {
    case RectSelection::Top:
    case RectSelection::Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case RectSelection::Left:
    case RectSelection::Right:
        setCursor(Qt::SizeHorCursor);
        break;
    case RectSelection::TopLeft:
    case RectSelection::BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case RectSelection::BottomLeft:
    case RectSelection::TopRight:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case RectSelection::Inside:
        setCursor(Qt::SizeAllCursor);
        break;
    case RectSelection::Outside:
        setCursor(screenshotCursor());
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

bool TrigerGraphicRectSelectItem::showRadiusHandles() const
{
    if (mStatus != StatusCustom || mEditMode ||
        !ShotSettings::getBool(QStringLiteral("Screenshot.enableRoundRect"), false)) {
        return false;
    }
    double a = mRoundRadius;
    if (mDragCorner < 0) {
        a = std::max(a, mScale * 16);
    }
    return mCurRect.width() - 2 * a >= 128 && mCurRect.height() - 2 * a >= 128;
}

QPointF TrigerGraphicRectSelectItem::radiusHandlePos(int corner, const QRectF& rect, double radius) const
{
    const double r = std::max(radius, mScale * 16);
    switch (corner) {
    case 0:
        return QPointF(rect.left() + r, rect.top() + r);
    case 1:
        return QPointF(rect.right() - r, rect.top() + r);
    case 2:
        return QPointF(rect.right() - r, rect.bottom() - r);
    default:
        return QPointF(rect.left() + r, rect.bottom() - r);
    }
}

void TrigerGraphicRectSelectItem::clearRadiusHandleHover()
{
    if (mHoverCorner >= 0 && scene()) {
        const QPointF p = radiusHandlePos(mHoverCorner, mCurRect, mRoundRadius);
        scene()->update(mapRectToScene(QRectF(p.x() - 80, p.y() - 80, 160, 160)));
    }
    mHoverCorner = -1;
    mOverRadiusHandle = false;
}

bool TrigerGraphicRectSelectItem::leftMousePressEvent(QPointF pos)
{
    if (isShapeMode()) {
        return shapeMousePress(pos);
    }
    if (mStatus == StatusCustom) {
        if (showRadiusHandles() && mOverRadiusHandle && mHoverCorner >= 0 &&
            QLineF(pos, radiusHandlePos(mHoverCorner, mCurRect, mRoundRadius)).length() <= mScale * 14) {
            mDragCorner = mHoverCorner;
            mLastMovePos = pos.toPoint();
            mLeftPressed = true;
            return true;
        }
        mDragCorner = -1;
        mOverRadiusHandle = false;
        int part = mRectSelection.hitTest(pos.toPoint());
        QPoint snapped = pos.toPoint();
        // The press lands on the grabbed edge's own pixel column or row.
        if (part & RectSelection::Left) {
            snapped.setX(qRound(mCurRect.left()));
        } else if (part & RectSelection::Right) {
            snapped.setX(qRound(mCurRect.right()) - 1);
        }
        if (part & RectSelection::Top) {
            snapped.setY(qRound(mCurRect.top()));
        } else if (part & RectSelection::Bottom) {
            snapped.setY(qRound(mCurRect.bottom()) - 1);
        }
        part = mRectSelection.hitTest(snapped);
        const bool autoDetect =
            ShotSettings::getBool(QStringLiteral("Screenshot.AutoDetectBoundaries"), true);
        const int viewStatus = mView ? mView->getScreenshotStatus() : 0;
        if (part == RectSelection::Outside && !autoDetect && viewStatus >= 16) {
            return false;
        }
        if (mEditMode) {
            const bool limit = ShotSettings::getBool(QStringLiteral("LimitContentToSelection"), false);
            if (!(part & RectSelection::Edges) && !(limit && part != RectSelection::Inside)) {
                return false;
            }
        }
        if (snapped != pos.toPoint()) {
            QCursor::setPos(snapped + mOrigin);
        }
        mPressPos = snapped;
        if (mRectSelection.beginDrag(QPointF(edgePoint(snapped)), 0)) {
            setRect(mRectSelection.rect);
            emit sigSectionChangeBegin();
        }
        mLastMovePos = mPressPos;
        mLeftPressed = true;
        return true;
    }
    if (mView && mView->isQuickShot()) {
        mPressPos = mView->quickPressPos() - mOrigin;
    } else {
        mPressPos = pos.toPoint();
    }
    mLastMovePos = mPressPos;
    mLeftPressed = true;
    return true;
}

void TrigerGraphicRectSelectItem::leftMouseMoveEvent(QPointF pos)
{
    if (!mLeftPressed || pos.toPoint() == mLastMovePos) {
        return;
    }
    const QPoint previous = mLastMovePos;
    mLastMovePos = pos.toPoint();
    if (isShapeMode()) {
        if (mMovingShape) {
            QPointF delta = QPointF(mLastMovePos - previous);
            if (!mBounds.isEmpty()) {
                const QRectF moved = mCurRect.translated(delta);
                if (moved.left() < mBounds.left()) {
                    delta.rx() += mBounds.left() - moved.left();
                } else if (moved.right() > mBounds.right()) {
                    delta.rx() -= moved.right() - mBounds.right();
                }
                if (moved.top() < mBounds.top()) {
                    delta.ry() += mBounds.top() - moved.top();
                } else if (moved.bottom() > mBounds.bottom()) {
                    delta.ry() -= moved.bottom() - mBounds.bottom();
                }
            }
            if (std::abs(delta.x()) < 1e-12 && std::abs(delta.y()) < 1e-12) {
                return;
            }
            const QRectF old = mCurRect;
            setRect(mCurRect.translated(delta));
            if (scene()) {
                scene()->update(mapRectToScene(old.united(mCurRect).adjusted(-12, -12, 12, 12)));
            }
            emit sigSectionChange();
            return;
        }
        shapeMouseMove(pos);
        return;
    }
    if (mDragCorner >= 0) {
        const double limit = std::min(std::min(mCurRect.width(), mCurRect.height()) * 0.5, 60.0);
        double d = 0;
        switch (mDragCorner) {
        case 0:
            d = std::min(pos.y() - mCurRect.top(), pos.x() - mCurRect.left());
            break;
        case 1:
            d = std::min(mCurRect.right() - pos.x(), pos.y() - mCurRect.top());
            break;
        case 2:
            d = std::min(mCurRect.right() - pos.x(), mCurRect.bottom() - pos.y());
            break;
        default:
            d = std::min(mCurRect.bottom() - pos.y(), pos.x() - mCurRect.left());
            break;
        }
        const double old = mRoundRadius;
        mRoundRadius = std::max(0.0, std::min(limit, d));
        const double g = (std::max(mRoundRadius, old) + mHandleMargin + 4 + mScale * 80) * 2;
        if (scene()) {
            scene()->update(mapRectToScene(mCurRect.adjusted(-g, -g, g, g)));
        }
        emit sigRoundRadiusChange(mRoundRadius);
        return;
    }
    if (mStatus == StatusPreset) {
        const QPoint p = pos.toPoint();
        if (p.x() == mPressPos.x() || p.y() == mPressPos.y()) {
            return;
        }
        if (QLineF(QPointF(p), QPointF(mPressPos)).length() < 3) {
            return;
        }
        mAnimation->stop();
        QPointer<TrigerGraphicRectSelectItem> self(this);
        setStatus(StatusCustom);
        if (!self) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::leftMouseMoveEvent] Item was destroyed while changing "
                   "selection status";
            return;
        }
        mRectSelection.dragState = 0;
        mRectSelection.grabbed = 0;
        mRectSelection.setRect(QRectF());
        setRect(QRectF());
        // The rectangle is drawn from where the button went down.
        leftMousePressEvent(QPointF(mPressPos));
        mLastMovePos = p;
    }
    const bool quick = mView && mView->isQuickShot();
    TrigerGraphicScene* graphicScene = qobject_cast<TrigerGraphicScene*>(scene());
    const bool shift = !quick && graphicScene && graphicScene->isShiftPressed();
    const bool space = !quick && graphicScene && graphicScene->isSpacePressed();
    const bool alt = !quick && graphicScene && graphicScene->isAltPressed();
    if (!mMoving) {
        mMoving = true;
        update();
    }
    if (mRectSelection.dragState) {
        mRectSelection.dragTo(QPointF(edgePoint(pos.toPoint())), mBounds, shift, shift, space, alt);
        setRect(mRectSelection.rect);
    }
}

void TrigerGraphicRectSelectItem::leftMouseReleaseEvent(QPointF pos)
{
    mLeftPressed = false;
    mMoving = false;
    if (isShapeMode()) {
        shapeMouseRelease(pos);
        return;
    }
    if (mDragCorner >= 0) {
        mDragCorner = -1;
        update();
        return;
    }
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (mStatus == StatusCustom) {
        if (!mRectSelection.dragState) {
            update();
            return;
        }
        mRectSelection.dragState = 0;
        mRectSelection.grabbed = 0;
        mRectSelection.lastPoint = pos;
        setRect(mRectSelection.rect);
        if (mRegionEditMode != RegionEditNone) {
            QPainterPath area;
            area.addRect(mCurRect);
            completeRegionEdit(area);
            return;
        }
        emit sigSectionChangeEnd();
        if (!self) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::leftMouseReleaseEvent] Item was destroyed while emitting "
                   "sigSectionChangeEnd";
            return;
        }
        updateShape();
        update();
        return;
    }
    if (mStatus == StatusPreset) {
        if (mSelectMode == ModeWindow && !mCurRect.isValid()) {
            return;
        }
        mAnimation->stop();
        // A click takes the window on show, wherever an animation towards it had got to.
        QRectF shown = mCurRect;
        const bool quick = mView && mView->isQuickShot();
        if (!shown.isValid() && !quick) {
            // The detector's answer for this point may not have come: a click takes what it
            // answers now (the screen, over the bare desktop). With nothing offered it selects
            // nothing, never the pixel under the pointer.
            shown = QRectF(offeredRect(getZoneProbeRect(pos.toPoint())));
            if (!self) {
                return;
            }
            if (!shown.isValid()) {
                return;
            }
            setRect(shown);
        }
        setStatus(StatusCustom);
        if (!self) {
            qWarning()
                << "[TrigerGraphicRectSelectItem::leftMouseReleaseEvent] Item was destroyed while setting "
                   "custom status";
            return;
        }
        if (!shown.isValid()) {
            // A quick shot's click: from its press to its release, which the view ends as an area
            // too small.
            const QPoint p = pos.toPoint();
            const int left = std::min(p.x(), mPressPos.x());
            const int top = std::min(p.y(), mPressPos.y());
            int right = std::max(p.x(), mPressPos.x());
            int bottom = std::max(p.y(), mPressPos.y());
            if (right == left) {
                right += 1;
            }
            if (bottom == top) {
                bottom += 1;
            }
            const QRectF r(QPointF(left, top), QPointF(right, bottom));
            mRectSelection.setRect(r);
            setRect(r);
        } else {
            mRectSelection.setRect(mCurRect);
            // The detected window or element shows where it was clicked.
            mPickedAt = pos.toPoint();
            emit sigSectionChange();
        }
        if (mRegionEditMode != RegionEditNone) {
            QPainterPath area;
            area.addRect(mCurRect);
            completeRegionEdit(area);
            return;
        }
        emit sigSectionChangeEnd();
    }
}

void TrigerGraphicRectSelectItem::rightMouseReleaseEvent(QPointF)
{
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (mSelectMode == ModePolygon && mPolygonActive) {
        if (finishPolygonSelection()) {
            return;
        }
        if (!self) {
            return;
        }
        if (mRegionEditMode != RegionEditNone) {
            cancelRegionEdit();
            return;
        }
        if (clearShapeSelection(serial, "clearing polygon selection", "resetting polygon selection")) {
            update();
        }
        return;
    }
    if (mRegionEditMode != RegionEditNone) {
        cancelRegionEdit();
        return;
    }
    if (mStatus == StatusCustom) {
        if (mDetector) {
            QPointer<ZoneProbeThreadWarp> detector(mDetector);
            mDetector->resetCache();
            if (!self || mSerial != serial || !detector || detector != mDetector) {
                qWarning()
                    << "[TrigerGraphicRectSelectItem::rightMouseReleaseEvent] Operation or detector changed "
                       "while resetting detector cache";
                return;
            }
        }
        if (mView) {
            mView->endQuickShot();
        }
        mRectSelection.dragState = 0;
        mRectSelection.grabbed = 0;
        if (!hasCommittedSelection()) {
            setStatus(StatusPreset);
            guardOk(self, serial, "rightMouseReleaseEvent", "setting preset status");
            return;
        }
        if (mSelectMode == ModeWindow && !mSelectPath.isEmpty()) {
            clearShapeState();
            setRect(QRectF());
            if (!guardOk(self, serial, "rightMouseReleaseEvent", "clearing window selection")) {
                return;
            }
            mDetectionActive = true;
        } else if (isShapeSelection()) {
            if (clearShapeSelection(serial, "clearing path selection", "resetting path selection")) {
                emit sigSelectModeChanged();
            }
            return;
        }
        setStatus(StatusPreset);
        if (!guardOk(self, serial, "rightMouseReleaseEvent", "setting preset status")) {
            return;
        }
        emit sigSelectModeChanged();
        return;
    }
    if (mStatus == StatusPreset && mView) {
        mView->leaveShot();
    }
}

bool TrigerGraphicRectSelectItem::clearShapeSelection(qint64 serial, const char* clearStep,
                                                      const char* resetStep)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    clearShapeState();
    setRect(QRectF());
    if (!guardOk(self, serial, "rightMouseReleaseEvent", clearStep)) {
        return false;
    }
    emit sigSectionReset();
    if (!guardOk(self, serial, "rightMouseReleaseEvent", resetStep)) {
        return false;
    }
    updateShape();
    return true;
}

void TrigerGraphicRectSelectItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == selectingButton()) {
        if (!leftMousePressEvent(event->pos())) {
            event->ignore();
        }
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        event->ignore();
        return;
    }
    event->accept();
}

bool TrigerGraphicRectSelectItem::dropsDetachedMouseEvent(QGraphicsSceneMouseEvent* event, const char* method,
                                                          const char* what) const
{
    if (scene() && mView) {
        return false;
    }
    qWarning().noquote()
        << QStringLiteral("[TrigerGraphicRectSelectItem::%1] Invalid mouse %2 state status=%3 curRect=%4")
               .arg(QLatin1String(method), QLatin1String(what))
               .arg(mStatus)
               .arg(RectSelectItemDetail::rectText(mCurRect));
    event->ignore();
    return true;
}

void TrigerGraphicRectSelectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (dropsDetachedMouseEvent(event, "mouseMoveEvent", "move")) {
        return;
    }
    if (event->buttons() & selectingButton()) {
        leftMouseMoveEvent(event->pos());
    }
}

void TrigerGraphicRectSelectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (dropsDetachedMouseEvent(event, "mouseReleaseEvent", "release")) {
        return;
    }
    if (event->button() == selectingButton()) {
        leftMouseReleaseEvent(event->pos());
    } else if (event->button() == Qt::RightButton) {
        rightMouseReleaseEvent(event->pos());
    } else {
        event->ignore();
    }
}

void TrigerGraphicRectSelectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QPointF pos = event->pos();
    if (isShapeMode()) {
        hoverShapeAt(pos);
        return;
    }
    if (mStatus == StatusPreset) {
        requestDetectionAt(pos.toPoint());
        setCursor(screenshotCursor());
        return;
    }
    const int part = mRectSelection.hitTest(pos);
    if (mEditMode && part == RectSelection::Inside) {
        setCursor(Qt::ArrowCursor);
    } else {
        updateCursorForPart(part);
    }
    if (showRadiusHandles() && part != RectSelection::Outside) {
        int nearest = -1;
        double best = 64;
        for (int corner = 0; corner < 4; ++corner) {
            const double d = QLineF(pos, radiusHandlePos(corner, mCurRect, mRoundRadius)).length();
            if (d <= best) {
                best = d;
                nearest = corner;
            }
        }
        if (nearest != mHoverCorner) {
            clearRadiusHandleHover();
            mHoverCorner = nearest;
            if (nearest >= 0 && scene()) {
                const QPointF p = radiusHandlePos(nearest, mCurRect, mRoundRadius);
                scene()->update(mapRectToScene(QRectF(p.x() - 80, p.y() - 80, 160, 160)));
            }
        }
        if (mHoverCorner >= 0 &&
            QLineF(pos, radiusHandlePos(mHoverCorner, mCurRect, mRoundRadius)).length() <= mScale * 14) {
            setCursor(JuxCursor::getJuxCursor(JuxCursor::RectRound, 0));
            mOverRadiusHandle = true;
            return;
        }
    } else if (mHoverCorner >= 0) {
        clearRadiusHandleHover();
    }
    mOverRadiusHandle = false;
}

void TrigerGraphicRectSelectItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    clearRadiusHandleHover();
}

void TrigerGraphicRectSelectItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (mRegionEditMode != RegionEditNone) {
            cancelRegionEdit();
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    update();
}

void TrigerGraphicRectSelectItem::keyReleaseEvent(QKeyEvent*)
{
    update();
}

void TrigerGraphicRectSelectItem::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Scene wheel events carry no scroll phase here: every step is a gesture of its own.
    if (event->delta() == 0) {
        event->accept();
        return;
    }
    if (WheelEventLimit(event, 50, false)) {
        return;
    }
    const int wheelFunction = ShotSettings::getInt(QStringLiteral("Screenshot.ScreenshotWheelFunction"), 1);
    if (mStatus == StatusCustom && (wheelFunction & 2)) {
        QRectF r = mCurRect;
        if (event->delta() < 1) {
            if (r.width() - 2 >= 5 && r.height() - 2 >= 5) {
                r.adjust(1, 1, -1, -1);
            }
        } else {
            const QRectF grown = r.adjusted(-1, -1, 1, 1);
            if (mBounds.contains(grown)) {
                r = grown;
            }
        }
        if (mView) {
            mView->setShotRect(r.toRect());
        }
        event->ignore();
        return;
    }
    if (mStatus == StatusPreset && (wheelFunction & 1) && mDetectorType == 2 && mDetector &&
        mDetectionActive) {
        if (event->delta() < 1) {
            mDetector->AsyncGetChildWinRect(event->pos().toPoint());
        } else {
            mDetector->AsyncGetParantWinRect(event->pos().toPoint());
        }
        event->accept();
        return;
    }
    event->ignore();
}

void TrigerGraphicRectSelectItem::onSceneMouseUpdate(QPointF newPt, QPointF oldPt)
{
    if (!mShowAuxiliary || !(ShotSettings::getInt(QStringLiteral("Screenshot.AuxiliaryItem"), 0) & 1) ||
        !scene()) {
        return;
    }
    // The mouse indicator cross follows the cursor across the whole desktop.
    for (const QPointF& p : {newPt, oldPt}) {
        scene()->update(QRectF(mBounds.left(), p.y() - 2, mBounds.width(), 4));
        scene()->update(QRectF(p.x() - 2, mBounds.top(), 4, mBounds.height()));
    }
}
