#include "screenshot/TrigerGraphicRectSelectItem.h"

#include "screenshot/RectAnimationTimer.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/SelectPathGeometry.h"
#include "base/ShotSettings.h"
#include "utils/JuxPathPainterBlur.h"
#include "utils/JuxPathPainterOutside.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>

bool TrigerGraphicRectSelectItem::isShapeMode() const
{
    return mSelectMode == ModeFree || mSelectMode == ModePolygon ||
           (!mSelectPath.isEmpty() && mRegionEditMode == RegionEditNone);
}

bool TrigerGraphicRectSelectItem::shapeMousePress(QPointF pos)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (!mSelectPath.isEmpty()) {
        if (!mCurRect.contains(pos)) {
            return true; // swallowed
        }
        if (mEditMode) {
            return false;
        }
        mMovingShape = true;
        mLeftPressed = true;
        mLastMovePos = mPressPos = pos.toPoint();
        emit sigSectionChangeBegin();
        return true;
    }
    const QRectF spot = QRectF(pos, QSizeF(1, 1)).adjusted(-12, -12, 12, 12);
    if (mSelectMode == ModePolygon) {
        if (mPolygonActive) {
            mPolygon.addVertex(pos);
            mPolygon.setHover(pos);
            clearPreviewMask();
            mLeftPressed = true;
            mLastMovePos = pos.toPoint();
            update();
            return true;
        }
        clearShapeState();
        setStatus(StatusCustom);
        if (!self) {
            qWarning() << "[TrigerGraphicRectSelectItem::shapeMousePress] Item was destroyed while setting "
                          "custom status";
            return true;
        }
        mPolygon.setCornerRadius(ShotSettings::getInt(QStringLiteral("Screenshot.PolygonCornerRadius"), 5));
        mPolygon.begin(pos);
        mPolygonActive = true;
    } else {
        clearShapeState();
        if (mStatus != StatusCustom) {
            setStatus(StatusCustom);
            if (!self) {
                return true;
            }
        }
        mFreePath.begin(pos);
        mFreePath.updateClosedPreview();
        clearPreviewMask();
        mCloseAnchor = mClosePrev = mFreePath.firstPoint();
        QPainterPath whole;
        whole.addRect(mBounds);
        refreshFreeSelectPreviewMaskImage(nullptr, whole);
        mFreeTimer.restart();
        mFreeClosed = false;
        qWarning() << "[TrigerGraphicRectSelectItem::shapeMousePress] Free select begin"
                   << "pos:" << pos;
        mFreeDrawing = true;
    }
    mMovingShape = false;
    mLeftPressed = true;
    mLastMovePos = mPressPos = pos.toPoint();
    emit sigSectionChangeBegin();
    if (self && scene()) {
        scene()->update(mapRectToScene(spot));
    }
    return true;
}

void TrigerGraphicRectSelectItem::shapeMouseMove(QPointF pos)
{
    if (mSelectMode == ModePolygon) {
        if (mPolygonActive) {
            mPolygon.setHover(pos);
            clearPreviewMask();
            update();
        }
        return;
    }
    if (mSelectMode != ModeFree || !mFreeDrawing) {
        return;
    }
    QRectF dirty = mFreePath.moveTo(pos);
    const double w = qRound(mBorderWidth);
    mFreePath.setTailCount(0);
    mFreeClosed = false;
    const QRectF dirty2 = mFreePath.updateClosedPreview();
    const QPointF first = mFreePath.firstPoint();
    const QPointF last = mFreePath.lastPoint();
    // The closing chord swings from its previous position to the new one; only that area of the
    // mask changes.
    QPointF anchor = first;
    if (!mCloseAnchor.isNull() && !mClosePrev.isNull()) {
        anchor = (mCloseAnchor + mClosePrev) / 2.0;
    } else if (!mClosePrev.isNull()) {
        anchor = mClosePrev;
    }
    QPainterPath swept;
    if (!(mCloseAnchor.isNull() && mClosePrev.isNull() && first.isNull() && last.isNull())) {
        QPolygonF triangle({anchor, first, last});
        triangle.append(anchor);
        swept.addPolygon(triangle);
        QPainterPathStroker stroker;
        stroker.setWidth(6);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        swept = swept.united(stroker.createStroke(swept));
    }
    QRectF maskDirty;
    refreshFreeSelectPreviewMaskImage(&maskDirty, swept);
    dirty = dirty.united(dirty2).united(maskDirty);
    mCloseAnchor = mClosePrev;
    mClosePrev = last;
    mFreeTimer.restart();
    if (dirty.isEmpty()) {
        dirty = QRectF(pos, QSizeF(1, 1));
    }
    const double g = std::max(12.0, w + 6);
    if (scene()) {
        scene()->update(mapRectToScene(dirty.adjusted(-g, -g, g, g)));
    }
}

void TrigerGraphicRectSelectItem::shapeMouseRelease(QPointF pos)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (mMovingShape) {
        mMovingShape = false;
        emit sigSectionChangeEnd();
        if (!self) {
            qWarning() << "[TrigerGraphicRectSelectItem::shapeMouseRelease] Item was destroyed while ending "
                          "free-selection movement";
            return;
        }
        updateShape();
        update();
        return;
    }
    if (mSelectMode == ModeFree) {
        freeSelectRelease(pos);
        return;
    }
    update();
}

void TrigerGraphicRectSelectItem::freeSelectRelease(QPointF pos)
{
    QPointer<TrigerGraphicRectSelectItem> self(this);
    if (!mFreeDrawing) {
        update();
        return;
    }
    if (mFreePath.points().size() > 2) {
        QElapsedTimer timer;
        timer.start();
        const QPainterPath path = mFreePath.finish(pos);
        const qint64 finishMs = timer.elapsed();
        const int points = mFreePath.points().size();
        mFreePath.clear();
        mFreeTimer.invalidate();
        mFreeClosed = mFreeDrawing = mMovingShape = false;
        const QRectF bounds = path.boundingRect();
        qInfo() << "[TrigerGraphicRectSelectItem::freeSelectRelease] Free select finish"
                << "finishMs:" << finishMs << "points:" << points << "finalElements:" << path.elementCount()
                << "rectArea:" << (bounds.isEmpty() ? 0 : qRound(bounds.width() * bounds.height()));
        if (mRegionEditMode != RegionEditNone) {
            completeRegionEdit(path);
            return;
        }
        setSelectionPath(path);
        emit sigSectionChangeEnd();
        if (!self) {
            qWarning() << "[TrigerGraphicRectSelectItem::freeSelectRelease] Item was destroyed while ending "
                          "free-selection drawing";
            return;
        }
        updateShape();
        mFreeDrawing = mMovingShape = false;
        update();
        return;
    }
    if (mRegionEditMode != RegionEditNone) {
        cancelRegionEdit();
        return;
    }
    clearShapeState();
    emit sigSectionReset();
    if (!self) {
        qWarning() << "[TrigerGraphicRectSelectItem::freeSelectRelease] Item was destroyed while resetting "
                      "free selection";
        return;
    }
    mFreeDrawing = mMovingShape = false;
    update();
}

void TrigerGraphicRectSelectItem::hoverShapeAt(QPointF pos)
{
    if (mSelectMode == ModePolygon && mPolygonActive) {
        const QRectF before = mPolygon.previewPath().boundingRect();
        mPolygon.setHover(pos);
        const QRectF area = before.united(mPolygon.previewPath().boundingRect());
        clearPreviewMask();
        if (scene()) {
            scene()->update(mapRectToScene(area.adjusted(-12, -12, 12, 12)));
        }
    }
    if (!mSelectPath.isEmpty() && mCurRect.contains(pos) && !mEditMode) {
        setCursor(Qt::SizeAllCursor);
    } else {
        setCursor(screenshotCursor());
    }
    clearRadiusHandleHover();
}

bool TrigerGraphicRectSelectItem::leftMouseDoubleClickEvent(QPointF pos)
{
    if (mSelectMode != ModePolygon || !mPolygonActive) {
        return false;
    }
    mPolygon.addVertex(pos);
    finishPolygonSelection();
    return true;
}

void TrigerGraphicRectSelectItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && leftMouseDoubleClickEvent(event->pos())) {
        event->accept();
        return;
    }
    if (event->button() == selectingButton()) {
        // The view runs its double-click action.
        event->ignore();
        return;
    }
    // Anything else is a second press: two quick right clicks must still cancel, then close.
    mousePressEvent(event);
}

bool TrigerGraphicRectSelectItem::finishPolygonSelection()
{
    if (mSelectMode != ModePolygon || !mPolygonActive || mPolygon.vertices().size() <= 2) {
        return false;
    }
    const QPainterPath path = mPolygon.finalPath();
    mPolygon.clear();
    mPolygonActive = false;
    mLeftPressed = false;
    clearPreviewMask();
    if (mRegionEditMode != RegionEditNone) {
        return completeRegionEdit(path);
    }
    QPointer<TrigerGraphicRectSelectItem> self(this);
    setSelectionPath(path);
    emit sigSectionChangeEnd();
    if (!self) {
        qWarning()
            << "[TrigerGraphicRectSelectItem::finishPolygonSelection] Item was destroyed while emitting "
               "sigSectionChangeEnd";
        return true;
    }
    updateShape();
    update();
    return true;
}

void TrigerGraphicRectSelectItem::setSelectionPath(const QPainterPath& path)
{
    if (path.isEmpty()) {
        return;
    }
    QRectF r = path.boundingRect();
    if (!mBounds.isEmpty()) {
        r = r & mBounds;
    }
    const QRectF old = mCurRect;
    setSelectPathValue(path.translated(-r.topLeft()));
    setRect(r);
    clearPreviewMask();
    if (scene()) {
        scene()->update(mapRectToScene(old.united(r).adjusted(-12, -12, 12, 12)));
    }
}

QPainterPath TrigerGraphicRectSelectItem::previewShape() const
{
    if (mRegionEditMode != RegionEditNone) {
        QPainterPath current;
        if (mSelectMode == ModePolygon) {
            current = mPolygon.previewPath();
        } else if (mSelectMode == ModeFree) {
            current = mFreePath.closedPreview();
        } else if (!mCurRect.isEmpty()) {
            current.addRect(mCurRect);
        }
        return SelectPathGeometry::combineRegion(mBaseSelectionPath, current, mRegionEditMode);
    }
    if (mSelectPath.isEmpty()) {
        if (mSelectMode == ModePolygon) {
            return mPolygon.previewPath();
        }
        return mSelectMode == ModeFree ? mFreePath.closedPreview() : QPainterPath();
    }
    return mSelectPath.translated(mCurRect.topLeft());
}

void TrigerGraphicRectSelectItem::clearPreviewMask()
{
    mPreviewMask = QImage();
    mPreviewMaskOrigin = mCloseAnchor = mClosePrev = QPointF();
}

QRectF TrigerGraphicRectSelectItem::refreshFreeSelectPreviewMaskImage(QRectF* dirtyOut,
                                                                      const QPainterPath& dirtyPath)
{
    const QPainterPath shape = previewShape();
    if (shape.isEmpty()) {
        clearPreviewMask();
        return QRectF();
    }
    const QRectF target = mBounds.isEmpty() ? shape.boundingRect() : mBounds;
    const QSize size(qCeil(target.width()), qCeil(target.height()));
    if (size.isEmpty()) {
        clearPreviewMask();
        return QRectF();
    }
    const auto clearShape = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-mPreviewMaskOrigin);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(shape, Qt::transparent);
    };
    if (!mPreviewMask.isNull() && mPreviewMask.size() == size && mPreviewMaskOrigin == target.topLeft()) {
        QPainterPath area;
        area.addRect(target);
        const QPainterPath clip = dirtyPath.intersected(area);
        const QRectF dirty = clip.boundingRect();
        if (dirty.isEmpty()) {
            return QRectF();
        }
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&mPreviewMask);
            painter.setClipPath(clip.translated(-mPreviewMaskOrigin));
            clearShape(painter);
        }
        if (timer.elapsed() > 7) {
            const QRectF pathBounds = shape.boundingRect();
            qInfo() << "[TrigerGraphicRectSelectItem::refreshFreeSelectPreviewMaskImage] Free select preview "
                       "mask slow"
                    << "ms:" << timer.elapsed() << "dirtyArea:" << qRound(dirty.width() * dirty.height())
                    << "pathArea:" << qRound(pathBounds.width() * pathBounds.height())
                    << "points:" << mFreePath.points().size()
                    << "previewElements:" << mFreePath.closedPreview().elementCount();
        }
        if (dirtyOut) {
            *dirtyOut = dirty;
        }
        return dirty;
    }
    mPreviewMask = QImage(size, QImage::Format_ARGB32_Premultiplied);
    mPreviewMask.fill(maskColor());
    mPreviewMaskOrigin = target.topLeft();
    {
        QPainter painter(&mPreviewMask);
        clearShape(painter);
    }
    if (dirtyOut) {
        *dirtyOut = target;
    }
    return target;
}

void TrigerGraphicRectSelectItem::paintShapeMask(QPainter* painter, const QRectF& target)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = previewShape();
    if (shape.isEmpty()) {
        painter->fillRect(target, maskColor());
    } else if (!mSelectPath.isEmpty() || mRegionEditMode != RegionEditNone) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(target);
        path.addPath(shape);
        painter->setClipRect(target);
        painter->fillPath(path, maskColor());
    } else {
        if (mPreviewMask.isNull()) {
            refreshFreeSelectPreviewMaskImage(nullptr, shape);
        }
        if (mPreviewMask.isNull()) {
            painter->fillRect(target, maskColor());
        } else {
            painter->drawImage(target, mPreviewMask, target.translated(-mPreviewMaskOrigin));
        }
    }
    painter->restore();
}

QPen TrigerGraphicRectSelectItem::shapeOutlinePen() const
{
    QPen pen(borderColor(), std::max(1.0, double(qRound(mBorderWidth))));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void TrigerGraphicRectSelectItem::setSelectPathValue(const QPainterPath& path)
{
    mSelectPath = path;
    mPathPixmap = QPixmap();
}

void TrigerGraphicRectSelectItem::renderPathPixmap(qreal ratio)
{
    mPathPixmap = QPixmap();
    mPathPixmapOffset = QPointF();
    if (mSelectPath.isEmpty()) {
        return;
    }
    const QPen pen = shapeOutlinePen();
    const double d = std::ceil(pen.widthF() * 0.5) + 2;
    const QRectF r = mSelectPath.boundingRect().adjusted(-d, -d, d, d);
    const QSize size(int(std::ceil(r.width() * ratio)), int(std::ceil(r.height() * ratio)));
    if (size.isEmpty()) {
        return;
    }
    QPixmap pixmap(size);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.translate(-r.topLeft());
    painter.drawPath(mSelectPath);
    painter.end();
    mPathPixmap = pixmap;
    mPathPixmapOffset = r.topLeft();
    mPathPixmapPen = pen;
}

void TrigerGraphicRectSelectItem::paintShapeOutline(QPainter* painter)
{
    QPainterPath outline;
    if (!mSelectPath.isEmpty()) {
        // A committed outline is stroked once and then only blitted while it moves or the mask
        // around it repaints.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        if (mPathPixmap.isNull() || !qFuzzyCompare(mPathPixmap.devicePixelRatioF(), ratio) ||
            mPathPixmapPen != shapeOutlinePen()) {
            renderPathPixmap(ratio);
        }
        const QPointF at = mCurRect.topLeft() + mPathPixmapOffset;
        painter->drawPixmap(QPointF(std::round(at.x()), std::round(at.y())), mPathPixmap);
        return;
    } else if (mSelectMode == ModePolygon && mPolygonActive) {
        outline = mPolygon.previewPath();
    } else if (mSelectMode == ModeFree && mFreeDrawing) {
        outline = mFreePath.strokePath();
        outline.addPath(mFreePath.tailPath());
    } else if (mRegionEditMode != RegionEditNone) {
        outline = mBaseSelectionPath;
    }
    if (outline.isEmpty()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(shapeOutlinePen());
    painter->drawPath(outline);
    painter->restore();
}

void TrigerGraphicRectSelectItem::clearRegionEditState()
{
    mRegionEditMode = RegionEditNone;
    mBaseSelectionPath = QPainterPath();
    mBaseSelectionRect = QRectF();
}

int TrigerGraphicRectSelectItem::beginRegionEdit(int mode)
{
    const bool windowRect =
        mSelectPath.isEmpty() && mSelectMode == ModeWindow && mStatus == StatusCustom && mCurRect.isValid();
    if ((mSelectPath.isEmpty() && !windowRect) || mRegionEditMode != RegionEditNone ||
        mode == RegionEditNone) {
        return Refused;
    }
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    const QPainterPath base = windowRect ? selectionShape() : mSelectPath.translated(mCurRect.topLeft());
    const QRectF baseRect = windowRect ? mCurRect : QRectF();
    clearShapeState();
    mBaseSelectionPath = base;
    mBaseSelectionRect = baseRect;
    mRegionEditMode = mode == RegionEditRemove ? RegionEditRemove : RegionEditAdd;
    const auto stop = [&](const char* step) {
        return guardOk(self, serial, "beginRegionEdit", step) ? Done : (self ? Superseded : Destroyed);
    };
    setRect(QRectF());
    if (int r = stop("clearing the selection rect")) {
        return r;
    }
    clearPreviewMask();
    if (mView) {
        emit mView->sigPreviewShadowBoard(false);
    }
    if (int r = stop("hiding the selection preview")) {
        return r;
    }
    if (mSelectMode == ModeFree || mSelectMode == ModePolygon) {
        mDetectionActive = false;
        setStatus(StatusCustom);
        if (int r = stop("setting custom status")) {
            return r;
        }
        setCursor(screenshotCursor());
        emit sigSectionReset();
        if (int r = stop("resetting selection")) {
            return r;
        }
    } else {
        // The windows are detected again and the next click or drag is added or cut out.
        const int started = applyModeStart(serial, "beginRegionEdit");
        if (started != Done) {
            return started;
        }
    }
    updateShape();
    update();
    return Done;
}

bool TrigerGraphicRectSelectItem::completeRegionEdit(const QPainterPath& path)
{
    if (mRegionEditMode == RegionEditNone || path.isEmpty()) {
        return false;
    }
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    const QPainterPath result = SelectPathGeometry::combineRegion(mBaseSelectionPath, path, mRegionEditMode);
    if (result.isEmpty() || result.boundingRect().isEmpty()) {
        if (mRegionEditMode == RegionEditRemove) {
            // Nothing left to capture: the shot ends rather than keeping an empty selection.
            if (mView) {
                mView->leaveShot();
            }
        } else {
            cancelRegionEdit();
        }
        return true;
    }
    if (mSelectMode == ModeWindow) {
        mDetectionActive = false;
        mAnimation->stop();
        mRectApplied = false;
    }
    setStatus(StatusCustom);
    if (!guardOk(self, serial, "completeRegionEdit", "setting custom status")) {
        return true;
    }
    clearRegionEditState();
    setSelectionPath(result);
    emit sigSectionChange();
    if (!guardOk(self, serial, "completeRegionEdit", "emitting sigSectionChange")) {
        return true;
    }
    emit sigSectionChangeEnd();
    if (!guardOk(self, serial, "completeRegionEdit", "emitting sigSectionChangeEnd")) {
        return true;
    }
    updateShape();
    update();
    return true;
}

void TrigerGraphicRectSelectItem::cancelRegionEdit()
{
    if (mRegionEditMode == RegionEditNone) {
        return;
    }
    const qint64 serial = ++mSerial;
    QPointer<TrigerGraphicRectSelectItem> self(this);
    const QPainterPath base = mBaseSelectionPath;
    const QRectF baseRect = mBaseSelectionRect;
    clearShapeState();
    if (mSelectMode == ModeWindow) {
        mDetectionActive = false;
        mAnimation->stop();
        mRectApplied = false;
    }
    setStatus(StatusCustom);
    if (!guardOk(self, serial, "cancelRegionEdit", "setting custom status")) {
        return;
    }
    clearRegionEditState();
    if (mSelectMode == ModeWindow && baseRect.isValid()) {
        setRect(baseRect);
    } else {
        setSelectionPath(base);
    }
    if (!guardOk(self, serial, "cancelRegionEdit", "restoring the base selection")) {
        return;
    }
    emit sigSectionChange();
    if (!guardOk(self, serial, "cancelRegionEdit", "emitting sigSectionChange")) {
        return;
    }
    emit sigSectionChangeEnd();
    if (!guardOk(self, serial, "cancelRegionEdit", "emitting sigSectionChangeEnd")) {
        return;
    }
    updateShape();
    update();
}

void TrigerGraphicRectSelectItem::onPreviewShadowBoard(bool enable)
{
    if (!enable) {
        mPreviewPainter.reset();
        mPreviewShadowShown = false;
        update();
        return;
    }
    if (!mPreviewPainter) {
        if (ShotSettings::getInt(QStringLiteral("PostProcess.Shot.Modules"), 1) == 1) {
            mPreviewPainter = std::make_unique<JuxPathPainterBlur>();
        } else {
            mPreviewPainter = std::make_unique<JuxPathPainterOutside>();
        }
    }
    mPreviewShadowShown = true;
    refreshPreviewPainter();
}

void TrigerGraphicRectSelectItem::refreshPreviewPainter()
{
    if (!mPreviewPainter) {
        return;
    }
    double extent = 0;
    if (ShotSettings::getInt(QStringLiteral("PostProcess.Shot.Modules"), 1) == 1) {
        auto* blur = dynamic_cast<JuxPathPainterBlur*>(mPreviewPainter.get());
        if (!blur) {
            mPreviewPainter = std::make_unique<JuxPathPainterBlur>();
            blur = static_cast<JuxPathPainterBlur*>(mPreviewPainter.get());
        }
        extent = ShotSettings::getDouble(QStringLiteral("PostProcess.blur.strength"), 8.0);
        blur->setColor(ShotSettings::getColor(QStringLiteral("PostProcess.blur.color"), QColor(Qt::gray)));
        blur->setRadius(extent);
    } else {
        auto* border = dynamic_cast<JuxPathPainterOutside*>(mPreviewPainter.get());
        if (!border) {
            mPreviewPainter = std::make_unique<JuxPathPainterOutside>();
            border = static_cast<JuxPathPainterOutside*>(mPreviewPainter.get());
        }
        extent = ShotSettings::getDouble(QStringLiteral("PostProcess.border.strength"), 8.0);
        border->setColor(ShotSettings::getColor(QStringLiteral("PostProcess.border.color"), QColor(Qt::white)));
        border->setWidth(extent);
    }
    if (scene()) {
        scene()->update(mapRectToScene(mCurRect.adjusted(-2 * extent, -2 * extent, 2 * extent, 2 * extent)));
    }
}
