#include "screenshot/TrigerGraphicRectSelectItem.h"

#include "platform/kits/VelmoIcon.h"
#include "editor/TrigerGraphicScene.h"
#include "saving/PaintFlags.h"
#include "screenshot/ScreenShotView.h"
#include "base/ShotSettings.h"
#include "screenshot/TrigerGraphicRectSelectItemDetail.h"
#include "utils/JuxPathPainterBlur.h"
#include "utils/JuxPathPainterOutside.h"
#include "widget/JuxBorderCorner.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <algorithm>

QColor TrigerGraphicRectSelectItem::maskColor() const
{
    return unselectedAreaColor();
}

QColor TrigerGraphicRectSelectItem::unselectedAreaColor()
{
    return ShotSettings::getColor(QStringLiteral("Unselected Area Color When Screenshot"),
                                  QColor(0, 0, 0, 100));
}

QColor TrigerGraphicRectSelectItem::borderColor() const
{
    if (ShotSettings::getString(QStringLiteral("Appearance.Screenshot.SelectionBorderColorMode"),
                                QString()) == QLatin1String("color")) {
        return ShotSettings::getColor(QStringLiteral("Appearance.Screenshot.SelectionBorderColorMode.color"),
                                      QColor(0x1A, 0x73, 0xE8));
    }
    return ShotSettings::getColor(QStringLiteral("Theme Color"), QColor(0x1A, 0x73, 0xE8));
}

void TrigerGraphicRectSelectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const int flags = QPainterFlag::GetPaintFlags(scene());
    if (mStatus == StatusNone || (flags & QPainterFlag::NoRectSelection)) {
        return;
    }
    const bool quickWithoutMask = mView && mView->isQuickShot() && !mView->quickShowMask();
    if (!(flags & QPainterFlag::NoRectSelectionMask) && !quickWithoutMask) {
        paintMask(painter, option ? option->exposedRect : QRectF());
    }
    if (mStatus == StatusCustom && mPreviewShadowShown && mPreviewPainter) {
        const QPainterPath shape = selectionShape();
        if (shape != mPreviewPainter->path()) {
            mPreviewPainter->setPath(shape);
        }
        mPreviewPainter->draw(painter);
        return;
    }
    if (isShapeSelection()) {
        paintShapeOutline(painter);
        return;
    }
    if (mCurRect.isEmpty()) {
        return;
    }
    TrigerGraphicScene* graphicScene = qobject_cast<TrigerGraphicScene*>(scene());
    if (graphicScene && graphicScene->isShiftPressed() && mRectSelection.dragState == RectSelection::Inside) {
        paintMoveGuides(painter);
    } else if (mShowAuxiliary && !(flags & QPainterFlag::NoRectSelectionMouseIndicatorLine)) {
        paintAuxiliaryLines(painter);
    }
    const bool anchors = mStatus == StatusCustom && !mMoving && mCurRect.width() > mAnchorMinSize &&
                         mCurRect.height() > mAnchorMinSize &&
                         !(flags & QPainterFlag::NoRectSelectionCtrlbox);
    paintFrame(painter, anchors);
}

void TrigerGraphicRectSelectItem::paintMask(QPainter* painter, const QRectF& exposed)
{
    QRectF target = mBounds;
    if (exposed.isValid()) {
        target = target & exposed;
    }
    if (target.isEmpty()) {
        return;
    }
    if (isShapeSelection()) {
        paintShapeMask(painter, target);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, mRoundRadius > 0);
    painter->setClipRect(target);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(target);
    if (!mCurRect.isNull()) {
        if (mRoundRadius > 0) {
            path.addRoundedRect(mCurRect, mRoundRadius, mRoundRadius);
        } else {
            path.addRect(mCurRect);
        }
    }
    painter->fillPath(path, maskColor());
    painter->restore();
}

void TrigerGraphicRectSelectItem::paintFrame(QPainter* painter, bool showAnchors)
{
    static bool lastDrawn = false;
    static double lastWidth = 0;
    double w = mBorderWidth;
    bool draw = w > 0;
    if (!draw && mRoundRadius > std::min((mCurRect.width() - 10) / 2, (mCurRect.height() - 10) / 2)) {
        draw = true;
        w = 1;
    }
    if (draw != lastDrawn || std::abs(w - lastWidth) > 0.1) {
        if (scene()) {
            scene()->update(mapRectToScene(mCurRect.adjusted(-10, -10, 10, 10)));
        }
        lastDrawn = draw;
        lastWidth = w;
    }
    const QColor border = borderColor();
    painter->save();
    if (draw) {
        const int h = qRound(w);
        // The frame lies outside the selection, so the exported pixels never show it.
        const QRectF r = mCurRect.adjusted(-h / 2.0, -h / 2.0, h / 2.0, h / 2.0);
        QPen pen(border, h);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        if (mRoundRadius <= 0) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->drawRect(r);
        } else {
            painter->setRenderHint(QPainter::Antialiasing, true);
            const double radius = std::min(mRoundRadius, std::min(r.width(), r.height()) / 2);
            painter->drawRoundedRect(r, radius, radius);
        }
    }
    const int anchorMode = ShotSettings::getInt(QStringLiteral("Appearance.Screenshot.AnchorDisplayMode"), 2);
    const int flags = QPainterFlag::GetPaintFlags(scene());
    if (mStatus == StatusCustom && !mMoving && mDragCorner < 0 && anchorMode != 0 &&
        !(flags & QPainterFlag::NoRectSelectionCtrlbox)) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        const double half = RectSelectItemDetail::borderWidthSetting() * 0.5;
        const QRectF r = mCurRect.adjusted(-half, -half, half, half);
        if (mRoundRadius <= 0) {
            JuxBorderCorner::drawRectCornerMarkers(painter, r, mScale * 5, border, Qt::white);
        }
        if (showAnchors && anchorMode == 2) {
            JuxBorderCorner::drawRectEdgeMarkers(painter, r, mScale * 5, border, Qt::white);
        }
    }
    painter->restore();
    if (showRadiusHandles() && mHoverCorner >= 0) {
        paintRadiusHandle(painter, mCurRect);
    }
}

void TrigerGraphicRectSelectItem::paintAuxiliaryLines(QPainter* painter)
{
    const int items = ShotSettings::getInt(QStringLiteral("Screenshot.AuxiliaryItem"), 0);
    const double w = std::max(mBorderWidth, mMinGuideWidth);
    painter->save();
    if (items & (2 | 4 | 16)) {
        const int c = qRound(mBorderWidth);
        QRectF g = mCurRect.adjusted(-c / 2.0, -c / 2.0, c / 2.0, c / 2.0);
        if (c % 2) {
            g.adjust(-1, -1, 0, 0);
        }
        QPainterPath path;
        if (items & 4) {
            for (double x : {g.left(), g.right()}) {
                path.moveTo(x, mBounds.top());
                path.lineTo(x, mBounds.bottom());
            }
            for (double y : {g.top(), g.bottom()}) {
                path.moveTo(mBounds.left(), y);
                path.lineTo(mBounds.right(), y);
            }
        }
        if (items & 2) {
            path.moveTo(g.center().x(), mBounds.top());
            path.lineTo(g.center().x(), mBounds.bottom());
            path.moveTo(mBounds.left(), g.center().y());
            path.lineTo(mBounds.right(), g.center().y());
        }
        if (items & 16) {
            for (int i = 1; i <= 2; ++i) {
                const double x = mCurRect.left() + i * mCurRect.width() / 3;
                const double y = mCurRect.top() + i * mCurRect.height() / 3;
                path.moveTo(x, mCurRect.top());
                path.lineTo(x, mCurRect.bottom());
                path.moveTo(mCurRect.left(), y);
                path.lineTo(mCurRect.right(), y);
            }
        }
        painter->setPen(QPen(borderColor(), w, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    }
    if (items & 1) {
        TrigerGraphicScene* graphicScene = qobject_cast<TrigerGraphicScene*>(scene());
        if (graphicScene) {
            const QPointF m = mapFromScene(graphicScene->mousePos());
            painter->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
            painter->setPen(QPen(Qt::white, 1));
            painter->drawLine(QPointF(mBounds.left(), m.y()), QPointF(mBounds.right(), m.y()));
            painter->drawLine(QPointF(m.x(), mBounds.top()), QPointF(m.x(), mBounds.bottom()));
        }
    }
    painter->restore();
}

void TrigerGraphicRectSelectItem::paintMoveGuides(QPainter* painter)
{
    const int c = qRound(mBorderWidth);
    const QRectF m = mRectSelection.rect.adjusted(-c / 2.0, -c / 2.0, c / 2.0, c / 2.0);
    QPainterPath path;
    path.moveTo(m.left(), mBounds.top());
    path.lineTo(m.left(), m.top());
    path.lineTo(mBounds.left(), m.top());
    path.moveTo(m.right(), mBounds.top());
    path.lineTo(m.right(), m.top());
    path.lineTo(mBounds.right(), m.top());
    path.moveTo(m.right(), mBounds.bottom());
    path.lineTo(m.right(), m.bottom());
    path.lineTo(mBounds.right(), m.bottom());
    path.moveTo(m.left(), mBounds.bottom());
    path.lineTo(m.left(), m.bottom());
    path.lineTo(mBounds.left(), m.bottom());
    painter->save();
    painter->setPen(QPen(borderColor(), mBorderWidth, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
}

void TrigerGraphicRectSelectItem::paintRadiusHandle(QPainter* painter, const QRectF& rect)
{
    const double radius = mDragCorner < 0 ? std::max(mRoundRadius, mScale * 16) : mRoundRadius;
    const QPointF p = radiusHandlePos(mHoverCorner, rect, radius);
    const double size = mScale * 10;
    const QColor border = borderColor();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(border, 1));
    painter->setBrush(Qt::white);
    painter->drawEllipse(p, size / 2, size / 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(border);
    painter->drawEllipse(p, size / 8, size / 8);
    TrigerGraphicScene* graphicScene = qobject_cast<TrigerGraphicScene*>(scene());
    const bool near =
        graphicScene && QLineF(mapFromScene(graphicScene->mousePos()), p).length() <= mScale * 8 + size;
    if (near || mDragCorner == mHoverCorner) {
        QFont font = painter->font();
        font.setPixelSize(15);
        painter->setFont(font);
        const QString text = QString::number(qRound(mRoundRadius));
        const int t = QFontMetrics(font).horizontalAdvance(text);
        const double u = t + 47;
        double x = (mHoverCorner == 0 || mHoverCorner == 3) ? p.x() + 12 : p.x() - 12 - u;
        double y = p.y() - 17;
        x = std::clamp(x, mBounds.left(), std::max(mBounds.left(), mBounds.right() - u));
        y = std::clamp(y, mBounds.top(), std::max(mBounds.top(), mBounds.bottom() - 34));
        painter->setBrush(QColor(40, 40, 40, 220));
        painter->drawRoundedRect(QRectF(x, y, u, 34), 8, 8);
        if (mRadiusIcon.isNull()) {
            mRadiusIcon = VelmoIcon::Pixmap(QChar(0xE6A5), Qt::white, 27);
        }
        const QRectF iconBox(x + 12, y, 18, 34);
        QRectF iconRect(QPointF(0, 0), QSizeF(mRadiusIcon.size()) / mRadiusIcon.devicePixelRatio());
        iconRect.moveCenter(iconBox.center());
        painter->drawPixmap(iconRect, mRadiusIcon, QRectF(mRadiusIcon.rect()));
        painter->setPen(Qt::white);
        painter->drawText(QRectF(iconBox.right() + 5, y, t + 2, 34), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter->restore();
}
