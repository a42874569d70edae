#include "editor/TrigerGraphicScene.h"

#include "editor/EditItem.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/UncachedRendering.h"
#include "platform/kits/JuxVision.h"
#include "saving/PaintFlags.h"
#include "saving/PixmapUtils.h"
#include "style/PixelRatio.h"
#include "utils/JuxCursor.h"
#include "widget/ComboPopupOnScreen.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QVarLengthArray>

#include <cmath>

TrigerGraphicScene::TrigerGraphicScene(QGraphicsView* view) : PaintFlagsScene(view), mView(view)
{
    connect(this, &QGraphicsScene::focusItemChanged, this, &TrigerGraphicScene::sigFocusItemChanged);
    // The option bars' combo boxes live in the scene; their lists open on the screen.
    ComboPopupOnScreen::install();
}

TrigerGraphicScene::~TrigerGraphicScene()
{
    // QGraphicsScene's destructor clears the items, which moves the focus: by then this part of
    // the object is gone, so its signal must not be relayed.
    disconnect(this, &QGraphicsScene::focusItemChanged, this, &TrigerGraphicScene::sigFocusItemChanged);
}

double TrigerGraphicScene::nextTopZValue()
{
    mTopZValue += 1.0;
    return mTopZValue;
}

void TrigerGraphicScene::raiseTopZValue(double z)
{
    mTopZValue = qMax(mTopZValue, z);
}

double TrigerGraphicScene::pixelRatioAt(QPointF scenePoint) const
{
    if (!mView) {
        return getPixelRatio();
    }
    const QPoint global = mView->viewport()->mapToGlobal(mView->mapFromScene(scenePoint));
    return getPixelRatio(global);
}

void TrigerGraphicScene::syncMousePos()
{
    if (!mView) {
        return;
    }
    mMousePos = mView->mapToScene(mView->viewport()->mapFromGlobal(QCursor::pos()));
}

void TrigerGraphicScene::resetKeyStates()
{
    mAltPressed = false;
    mShiftPressed = false;
    mSpacePressed = false;
}

void TrigerGraphicScene::setTransparentBackground(bool transparent)
{
    mTransparentBackground = transparent;
}

void TrigerGraphicScene::setTransparentAreaHitTest(bool on)
{
    mTransparentAreaHitTest = on;
    update();
}

QRectF TrigerGraphicScene::canvasRect() const
{
    return property("SceneRect").toRectF();
}

QPixmap TrigerGraphicScene::backgroundPixmap()
{
    if (mBackgroundPixmap.isNull()) {
        mBackgroundPixmap = RenderSceneImage(this, QSize(), QRectF(),
                                             QPainterFlag::NoRectSelection | QPainterFlag::NoEditItem);
        mBackgroundImage = QImage();
    }
    return mBackgroundPixmap;
}

void TrigerGraphicScene::setBackgroundPixmap(const QPixmap& pixmap)
{
    if (pixmap.devicePixelRatio() != 1.0) {
        return;
    }
    mBackgroundPixmap = pixmap;
    mBackgroundImage = QImage();
}

void TrigerGraphicScene::clearBackgroundPixmap()
{
    mBackgroundPixmap = QPixmap();
    mBackgroundImage = QImage();
}

QColor TrigerGraphicScene::colorAt(QPointF p)
{
    const QRectF r = canvasRect();
    if (r.isEmpty() || !r.contains(p)) {
        return QColor();
    }
    if (mBackgroundImage.isNull()) {
        mBackgroundImage = backgroundPixmap().toImage();
    }
    if (mBackgroundImage.isNull()) {
        return QColor();
    }
    const int w = mBackgroundImage.width();
    const int h = mBackgroundImage.height();
    const int x = qBound(0, int(std::floor((p.x() - r.left()) / r.width() * w)), w - 1);
    const int y = qBound(0, int(std::floor((p.y() - r.top()) / r.height() * h)), h - 1);
    return mBackgroundImage.pixelColor(x, y);
}

template <class Render> auto TrigerGraphicScene::withRenderZLimit(double zLimit, Render render)
{
    const double saved = mRenderZLimit;
    mRenderZLimit = zLimit;
    auto picture = render();
    mRenderZLimit = saved;
    return picture;
}

QPixmap TrigerGraphicScene::renderBelow(double zLimit, QSize size, QRectF region, int flags)
{
    return withRenderZLimit(zLimit, [&] { return RenderSceneImage(this, size, region, flags); });
}

QPixmap TrigerGraphicScene::renderMagnifierSource(double zLimit, QSize size, QRectF region)
{
    return renderBelow(zLimit, size, region, MagnifierPaintFlags() | QPainterFlag::NoToolTips);
}

QPixmap TrigerGraphicScene::renderMosaicSource(double zLimit, QSize size, QRectF region, int extraFlags)
{
    return renderBelow(zLimit, size, region, MagnifierPaintFlags() | QPainterFlag::NoToolTips | extraFlags);
}

namespace {

int blurSourceFlags()
{
    return MagnifierPaintFlags() | QPainterFlag::NoToolTips | QPainterFlag::NoRectSelection;
}

} // namespace

QImage TrigerGraphicScene::blurSource(double zLimit, QRectF region, int shrunkBy)
{
    QSize size;
    if (shrunkBy > 1) {
        const QSize whole = (region.isEmpty() ? canvasRect() : region).size().toSize();
        size = QSize((whole.width() + shrunkBy - 1) / shrunkBy, (whole.height() + shrunkBy - 1) / shrunkBy);
        if (size.isEmpty()) {
            return QImage();
        }
    }
    return withRenderZLimit(zLimit,
                            [&] { return RenderSceneToImage(this, region, blurSourceFlags(), size); });
}

void TrigerGraphicScene::blurSourceRows(double zLimit, QRectF region, QImage& target, int top, int bottom)
{
    withRenderZLimit(zLimit, [&] {
        RenderSceneRows(this, region, blurSourceFlags(), target, top, bottom);
        return 0;
    });
}

int TrigerGraphicScene::blurKernelSize(double radius)
{
    return qRound(2 * radius) | 1;
}

QBrush TrigerGraphicScene::blurBrush(double radius, double zLimit, QRectF region)
{
    if (radius <= 0) {
        return QBrush();
    }
    return blurBrushOf(blurSource(zLimit, region), radius);
}

QBrush TrigerGraphicScene::blurBrushOf(QImage below, double radius)
{
    if (radius <= 0 || below.isNull()) {
        return QBrush();
    }
    BlurImage(below, blurKernelSize(radius));
    return QBrush(below);
}

QBrush TrigerGraphicScene::mosaicBrush(double cellSize, double zLimit, QRectF region)
{
    if (cellSize < 1) {
        return QBrush();
    }
    if (region.isEmpty()) {
        region = canvasRect();
    }
    return mosaicBrushOf(renderBelow(zLimit, QSize(), region, blurSourceFlags()).toImage(), cellSize, region);
}

QBrush TrigerGraphicScene::mosaicBrushOf(QImage below, double cellSize, QRectF region)
{
    if (cellSize < 1 || below.isNull()) {
        return QBrush();
    }
    const QSize target(qMax(1, qRound(region.width() / cellSize)),
                       qMax(1, qRound(region.height() / cellSize)));
    ResizeImage(below, target, 3);
    QBrush brush(below);
    brush.setTransform(QTransform::fromScale(cellSize, cellSize));
    return brush;
}

void TrigerGraphicScene::updateItemCursor()
{
    const QList<QGraphicsView*> allViews = views();
    if (allViews.isEmpty()) {
        return;
    }
    QGraphicsView* view = allViews.first();
    const QPointF scenePos = view->mapToScene(view->viewport()->mapFromGlobal(QCursor::pos()));
    QGraphicsItem* item = itemAt(scenePos, view->transform());
    auto* annotation = dynamic_cast<EditItem*>(item);
    if (!annotation || !annotation->supportsAltDragCopy()) {
        return;
    }
    if (mAltPressed) {
        item->setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
    } else {
        item->setCursor(Qt::SizeAllCursor);
    }
}

bool TrigerGraphicScene::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            break;
        }
        // Tab belongs to the edit manager (it switches tool modes), never to focus traversal.
        TrigerGraphicEditManage* manager = nullptr;
        for (QGraphicsItem* item = focusItem(); item && !manager; item = item->parentItem()) {
            manager = dynamic_cast<TrigerGraphicEditManage*>(item);
        }
        if (manager) {
            if (!key->isAutoRepeat()) {
                manager->handleTabKey();
            }
        } else {
            keyPressEvent(key);
        }
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (dynamic_cast<EditItem*>(focusItem())) {
            event->setAccepted(false);
            return false;
        }
        break;
    default:
        break;
    }
    return QGraphicsScene::event(event);
}

void TrigerGraphicScene::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Alt:
        mAltPressed = true;
        updateItemCursor();
        break;
    case Qt::Key_Shift:
        mShiftPressed = true;
        break;
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) {
            mSpacePressed = true;
        }
        break;
    default:
        break;
    }
    QGraphicsScene::keyPressEvent(event);
}

void TrigerGraphicScene::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Alt:
        mAltPressed = false;
        updateItemCursor();
        break;
    case Qt::Key_Shift:
        mShiftPressed = false;
        break;
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) {
            mSpacePressed = false;
        }
        break;
    default:
        break;
    }
    QGraphicsScene::keyReleaseEvent(event);
}

void TrigerGraphicScene::takeModifiers(Qt::KeyboardModifiers modifiers)
{
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    mShiftPressed = modifiers.testFlag(Qt::ShiftModifier);
    if (alt != mAltPressed) {
        mAltPressed = alt;
        updateItemCursor();
    }
}

void TrigerGraphicScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    takeModifiers(event->modifiers());
    mMouseButtons |= int(event->button());
    // Qt takes the focus from the last mark on a press where nothing can take it, except in a
    // scene whose window is not active yet: the next drag would go on with that mark.
    if (!isActive() && focusItem() && !mouseGrabberItem() && !focusTakerAt(event)) {
        SceneFocus::drop(this, Qt::MouseFocusReason);
    }
    QGraphicsScene::mousePressEvent(event);
    if (!event->isAccepted()) {
        emit sigSceneMousePress(event);
    }
}

bool TrigerGraphicScene::focusTakerAt(const QGraphicsSceneMouseEvent* event) const
{
    const QGraphicsView* view =
        event->widget() ? qobject_cast<QGraphicsView*>(event->widget()->parentWidget()) : nullptr;
    const QTransform transform = view ? view->transform() : QTransform();
    for (QGraphicsItem* item :
         items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder, transform)) {
        if (item->isEnabled() && (item->flags() & QGraphicsItem::ItemIsFocusable)) {
            return true;
        }
        if (item->isPanel()) {
            break;
        }
    }
    return false;
}

void TrigerGraphicScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    takeModifiers(event->modifiers());
    mMousePos = event->scenePos();
    emit sigSceneMouseUpdate(event->scenePos(), event->lastScenePos());
    QGraphicsScene::mouseMoveEvent(event);
}

void TrigerGraphicScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    takeModifiers(event->modifiers());
    mMouseButtons &= ~int(event->button());
    QGraphicsScene::mouseReleaseEvent(event);
}

bool TrigerGraphicScene::keepWhenRendering(QGraphicsItem* item) const
{
    if (item->isWidget() && dynamic_cast<QGraphicsProxyWidget*>(item)) {
        return false;
    }
    const bool annotation = dynamic_cast<TrigerGraphicEditManage*>(item->topLevelItem()) != nullptr;
    const int flags = paintFlags();
    if ((flags & QPainterFlag::NoEditItem) && annotation) {
        return false;
    }
    if ((flags & QPainterFlag::OnlyEditItem) && !annotation) {
        return false;
    }
    if ((flags & QPainterFlag::NoToolTips) && item->zValue() >= kToolTipZValue) {
        return false;
    }
    return true;
}

void TrigerGraphicScene::drawItems(QPainter* painter, int numItems, QGraphicsItem* items[],
                                   const QStyleOptionGraphicsItem options[], QWidget* widget)
{
    // A rendering into a picture (an export, the source of a mosaic or a magnifier) paints every
    // item itself, never through Qt's item cache: the cache keeps one "changed" mark for all the
    // devices it serves, so a picture and the view would take turns at a stale copy.
    const UncachedRendering uncached(this, !widget || painter->device() != widget);
    if (paintFlags() == 0) {
        QGraphicsScene::drawItems(painter, numItems, items, options, widget);
        return;
    }
    QVarLengthArray<QGraphicsItem*, 64> kept;
    QVarLengthArray<QStyleOptionGraphicsItem, 64> keptOptions;
    // Qt draws whole subtrees of top-level items; that is right only while no item is filtered
    // differently from its top-level item.
    bool wholeSubtrees = true;
    for (int i = 0; i < numItems; ++i) {
        const bool keep = keepWhenRendering(items[i]);
        if (keep != keepWhenRendering(items[i]->topLevelItem())) {
            wholeSubtrees = false;
        }
        if (keep) {
            kept.append(items[i]);
            keptOptions.append(options[i]);
        }
    }
    if (wholeSubtrees) {
        QGraphicsScene::drawItems(painter, kept.size(), kept.data(), keptOptions.constData(), widget);
        return;
    }
    const QTransform viewTransform = painter->worldTransform();
    const qreal opacity = painter->opacity();
    for (int i = 0; i < kept.size(); ++i) {
        QGraphicsItem* item = kept[i];
        if (!item->isVisible()) {
            continue;
        }
        painter->save();
        painter->setWorldTransform(item->sceneTransform() * viewTransform, false);
        painter->setOpacity(opacity * item->effectiveOpacity());
        if (item->flags() & QGraphicsItem::ItemClipsToShape) {
            painter->setClipPath(item->shape(), Qt::IntersectClip);
        }
        item->paint(painter, &keptOptions[i], widget);
        painter->restore();
    }
}
