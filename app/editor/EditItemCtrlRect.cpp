#include "editor/EditItemCtrlRect.h"

#include "base/GlobalSettings.h"
#include "editor/EditItem.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "saving/PixmapUtils.h"

#include <QCursor>
#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>

#include <cmath>

namespace EditItemCtrlRectDetail {
const QColor kDeleteColor(232, 72, 85);
} // namespace EditItemCtrlRectDetail

EditItemCtrlRect::EditItemCtrlRect(QGraphicsItem* owner) : mOwner(owner), mOwnerItem(dynamic_cast<EditItem*>(owner)) {}

EditItemCtrlRect::~EditItemCtrlRect() = default;

void EditItemCtrlRect::addHandle(const EditItemCtrlHandle& handle)
{
    mHandles.push_back(std::make_unique<EditItemCtrlHandle>(handle));
}

void EditItemCtrlRect::addHandle(int x, int y)
{
    EditItemCtrlHandle h;
    h.x = x;
    h.y = y;
    addHandle(h);
}

void EditItemCtrlRect::addRotateHandle(int x, int y)
{
    EditItemCtrlHandle h;
    h.x = x;
    h.y = y;
    h.glyph = QChar(EditItemCtrlHandle::kRotateGlyph);
    addHandle(h);
}

void EditItemCtrlRect::addResizeHandle(int x, int y)
{
    EditItemCtrlHandle h;
    h.x = x;
    h.y = y;
    h.glyph = QChar(EditItemCtrlHandle::kResizeGlyph);
    addHandle(h);
}

QTransform EditItemCtrlRect::ownerTransform() const
{
    return mOwnerItem ? mOwnerItem->viewportTransform() : (mOwner ? mOwner->sceneTransform() : QTransform());
}

void EditItemCtrlRect::setRect(const QRectF& rect)
{
    mRect = rect;
    const TrigerGraphicScene* scene = mOwnerItem ? mOwnerItem->graphicScene() : nullptr;
    if (scene && mOwner) {
        mPixelRatio = scene->pixelRatioAt(mOwner->mapToScene(rect.center()));
    }
    if (!(mPixelRatio > 0)) {
        mPixelRatio = 1.0;
    }
    updateScale();
}

void EditItemCtrlRect::updateScale()
{
    const QTransform t = ownerTransform();
    const double s = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(1, 1))).length() / double(1.41421353816986083984375f);
    mEffectiveScale = s > 0 ? mPixelRatio / s : mPixelRatio;
    const double e = mEffectiveScale;
    mFrameRect = mRect.adjusted(-e, -e, e, e);
}

QRectF EditItemCtrlRect::currentFrameRect()
{
    updateScale();
    return mFrameRect;
}

QRectF EditItemCtrlRect::boundingRect()
{
    updateScale();
    const double grow = (kHandleSize + 3) * mEffectiveScale;
    return layoutRect().adjusted(-grow, -grow, grow, grow);
}

QRectF EditItemCtrlRect::layoutRect() const
{
    const double step = (kHandleMargin + 2 * kHandleSize) * mEffectiveScale;
    int maxLeft = -1;
    int maxRight = -1;
    int maxTop = -1;
    int maxBottom = -1;
    for (const auto& h : mHandles) {
        if (h->x >= 0) {
            maxLeft = qMax(maxLeft, h->x);
        } else {
            maxRight = qMax(maxRight, -h->x - 1);
        }
        if (h->y >= 0) {
            maxTop = qMax(maxTop, h->y);
        } else {
            maxBottom = qMax(maxBottom, -h->y - 1);
        }
    }
    const double minimum = (2 * kHandleSize + 6) * mEffectiveScale;
    const double width = qMax(maxLeft >= 0 && maxRight >= 0 ? step * (maxLeft + maxRight + 1) : 0.0, minimum);
    const double height = qMax(maxTop >= 0 && maxBottom >= 0 ? step * (maxTop + maxBottom + 1) : 0.0, minimum);
    QRectF r = mRect;
    const QPointF c = mRect.center();
    if (width > r.width()) {
        r.setLeft(c.x() - width / 2);
        r.setWidth(width);
    }
    if (height > r.height()) {
        r.setTop(c.y() - height / 2);
        r.setHeight(height);
    }
    return r;
}

QRectF EditItemCtrlRect::handleRect(const EditItemCtrlHandle& h) const
{
    const QRectF r = layoutRect();
    const double step = (kHandleMargin + 2 * kHandleSize) * mEffectiveScale;
    const double cx = h.x >= 0 ? r.left() + h.x * step : r.right() + (h.x + 1) * step;
    const double cy = h.y >= 0 ? r.top() + h.y * step : r.bottom() + (h.y + 1) * step;
    const double half = kHandleSize * mEffectiveScale;
    return QRectF(cx - half, cy - half, 2 * half, 2 * half);
}

bool EditItemCtrlRect::handleHit(const EditItemCtrlHandle& h, QPointF viewPos, const QTransform& t) const
{
    const QPointF c = t.map(handleRect(h).center());
    const double half = kHandleSize * mPixelRatio;
    return QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half).contains(viewPos);
}

int EditItemCtrlRect::hitPart(QPointF p)
{
    const QTransform t = ownerTransform();
    const QPointF v = t.map(p);
    const double grow = kHandleSize * mEffectiveScale;
    const QRectF outer = layoutRect().adjusted(-grow, -grow, grow, grow);
    if (mOwner && mOwner->hasFocus()) {
        for (const auto& h : mHandles) {
            if (!handleHit(*h, v, t)) {
                continue;
            }
            mHoveredHandle = h.get();
            switch (h->glyph.unicode()) {
            case EditItemCtrlHandle::kRotateGlyph:
                return PartRotate;
            case EditItemCtrlHandle::kResizeGlyph:
                return PartResize;
            case EditItemCtrlHandle::kDeleteGlyph:
                return PartDelete;
            default:
                return PartCustom;
            }
        }
    }
    if (!mMoveByFrame) {
        return PartNone;
    }
    bool onHandle = false;
    for (const auto& h : mHandles) {
        onHandle = onHandle || handleHit(*h, v, t);
    }
    const QRectF inner = mRect.adjusted(grow, grow, -grow, -grow);
    const bool inside = inner.width() > 0 && inner.height() > 0 && inner.contains(p);
    if (outer.contains(p) && !inside) {
        return onHandle ? PartNone : PartMove;
    }
    return PartNone;
}

bool EditItemCtrlRect::hoverMove(QGraphicsSceneHoverEvent* event)
{
    mPart = hitPart(event->pos());
    if (mPart == PartNone) {
        return false;
    }
    if (mOwner) {
        mOwner->setCursor(mPart == PartMove ? Qt::SizeAllCursor : Qt::ArrowCursor);
    }
    return true;
}

bool EditItemCtrlRect::mousePress(QGraphicsSceneMouseEvent* event)
{
    if (mPart == PartNone || !mOwner) {
        return false;
    }
    switch (mPart) {
    case PartMove:
        mPressScenePos = event->scenePos();
        mPressItemPos = mOwner->pos();
        break;
    case PartResize:
        mCentreScenePos = mOwner->mapToScene(mFrameRect.center());
        mPressScenePos = event->scenePos();
        mPressTransform = mOwner->transform();
        mPressSize = mOwnerItem ? mOwnerItem->scaledSize() : 0;
        break;
    case PartRotate:
        mPressScenePos = event->scenePos();
        mPressTransform = mOwner->transform();
        break;
    case PartDelete:
        if (mOwnerItem) {
            mOwnerItem->deleteSelf();
        }
        event->accept();
        return true;
    default:
        event->accept();
        return true;
    }
    mOwner->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    event->accept();
    return true;
}

bool EditItemCtrlRect::mouseMove(QGraphicsSceneMouseEvent* event)
{
    if (mPart == PartNone || !mOwner) {
        return false;
    }
    if (mPart == PartMove) {
        QPointF q = event->scenePos();
        if (event->modifiers() & Qt::ShiftModifier) {
            q = SnapPointToAngle(mPressScenePos, q, 90);
        }
        const QPointF pos = mPressItemPos + (q - mPressScenePos);
        if (mOwnerItem) {
            mOwnerItem->setParam(QString::fromLatin1(EditItemParams::kPosKey), pos);
        }
        mOwner->setPos(pos);
    } else if (mPart == PartResize && mOwnerItem) {
        const double c = QLineF(mCentreScenePos, event->scenePos()).length();
        const double d = QLineF(mCentreScenePos, mPressScenePos).length();
        if (d > 0) {
            mOwnerItem->scaleToSize(mPressSize * c / d, mFrameRect.center());
        }
        updateScale();
    } else if (mPart == PartRotate) {
        rotateTo(event);
    }
    return true;
}

void EditItemCtrlRect::rotateTo(QGraphicsSceneMouseEvent* event)
{
    const QPointF m = mFrameRect.center();
    const QPointF c = mOwner->mapToScene(m);
    double a = QLineF(c, event->scenePos()).angleTo(QLineF(c, mPressScenePos));
    if (event->modifiers() == Qt::ShiftModifier) {
        const double b = std::atan2(mPressTransform.m12(), mPressTransform.m11()) * 180.0 / M_PI;
        const double n = std::floor((b + a) / 45.0 + 0.5);
        a = 45.0 * n - b;
    }
    QTransform t = mPressTransform;
    t.translate(m.x(), m.y());
    t.rotate(a);
    t.translate(-m.x(), -m.y());
    if (mOwnerItem) {
        mOwnerItem->setParam(QString::fromLatin1(EditItemParams::kTransformKey), t);
    }
    mOwner->setTransform(t);
}

bool EditItemCtrlRect::mouseRelease(QGraphicsSceneMouseEvent* event)
{
    if (mPart == PartNone) {
        return false;
    }
    if (mPart >= PartMove && mPart <= PartRotate) {
        if (mOwnerItem && mOwnerItem->manage()) {
            mOwnerItem->manage()->unredo()->commitEditChange(mOwnerItem);
        }
        if (mOwner) {
            mOwner->setCacheMode(QGraphicsItem::NoCache);
        }
    } else if (mPart == PartDelete) {
        if (mOwnerItem) {
            mOwnerItem->deleteSelf();
        }
    } else if (mPart == PartCustom && mHoveredHandle && mHoveredHandle->onClicked) {
        mHoveredHandle->onClicked();
    }
    mPart = PartNone;
    event->accept();
    return true;
}

void EditItemCtrlRect::paint(QPainter* painter)
{
    const bool focused = mOwner && mOwner->hasFocus();
    const bool hovered = mOwnerItem && mOwnerItem->isHovered();
    if (!focused && !hovered) {
        return;
    }
    const QTransform t = ownerTransform();
    painter->save();
    painter->setTransform(t.inverted(), true);
    painter->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
    painter->setPen(QPen(Qt::white, 1, focused ? Qt::SolidLine : Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    QPainterPath frame;
    frame.addRect(mRect);
    painter->drawPath(t.map(frame));
    if (focused && (!mHandlesOnHoverOnly || hovered)) {
        paintHandles(painter, t);
    }
    painter->restore();
}

void EditItemCtrlRect::paintHandles(QPainter* painter, const QTransform& t)
{
    if (mHandles.empty()) {
        return;
    }
    QFont font(QStringLiteral("VelmoIconfont"), 6, 500, false);
    font.setPixelSize(int(kHandleSize * 1.2 * mPixelRatio));
    painter->setFont(font);
    painter->setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, true);
    const double half = kHandleSize * mPixelRatio;
    for (const auto& h : mHandles) {
        const QPointF c = t.map(handleRect(*h).center());
        const QRectF badge(c.x() - half, c.y() - half, 2 * half, 2 * half);
        const bool del = h->glyph.unicode() == EditItemCtrlHandle::kDeleteGlyph;
        painter->setBrush(del ? EditItemCtrlRectDetail::kDeleteColor : GlobalSettings::instance().appearance.themeColor);
        painter->drawRoundedRect(badge, 4 * mPixelRatio, 4 * mPixelRatio, Qt::RelativeSize);
        painter->drawText(badge, Qt::AlignCenter, QString(h->glyph));
    }
}
