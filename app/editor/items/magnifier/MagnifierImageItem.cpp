#include "editor/items/magnifier/MagnifierImageItem.h"

#include "editor/items/magnifier/EditItemMagnifier.h"
#include "editor/items/magnifier/MagnifierShapes.h"
#include "saving/PaintFlags.h"

#include <QGraphicsDropShadowEffect>
#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace MagnifierImageItemCache {

// Larger pictures are painted directly: a cache of their size would cost more memory than the
// resampling costs time.
constexpr qint64 kMaxCachePixels = qint64(4096) * 4096;

// The view transform without its whole-pixel offset: equal keys give equal device pictures.
QTransform keyOf(const QTransform& world)
{
    const qreal dx = world.dx() - std::floor(world.dx());
    const qreal dy = world.dy() - std::floor(world.dy());
    return QTransform(world.m11(), world.m12(), world.m21(), world.m22(), dx, dy);
}

bool sameKey(const QTransform& a, const QTransform& b)
{
    constexpr qreal kEpsilon = 1e-6;
    return std::abs(a.m11() - b.m11()) < kEpsilon && std::abs(a.m12() - b.m12()) < kEpsilon &&
           std::abs(a.m21() - b.m21()) < kEpsilon && std::abs(a.m22() - b.m22()) < kEpsilon &&
           std::abs(a.dx() - b.dx()) < kEpsilon && std::abs(a.dy() - b.dy()) < kEpsilon;
}

} // namespace MagnifierImageItemCache

MagnifierImageItem::MagnifierImageItem(QGraphicsItem* parent) : QGraphicsItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setFlag(QGraphicsItem::ItemStacksBehindParent, false);
    setZValue(1);
    setCacheMode(QGraphicsItem::NoCache);
    mShadow = new QGraphicsDropShadowEffect();
    mShadow->setBlurRadius(25);
    mShadow->setColor(QColor(134, 134, 134, 255));
    mShadow->setOffset(3, 3);
    mShadow->setEnabled(false);
    setGraphicsEffect(mShadow);
    mCacheResume.setSingleShot(true);
    mCacheResume.setInterval(0);
    QObject::connect(&mCacheResume, &QTimer::timeout, [this]() { mCacheSuspended = false; });
}

void MagnifierImageItem::setState(const State& state)
{
    // Announced before the change: the scene's index finds the item by its old rectangle.
    prepareGeometryChange();
    mState = state;
    mCache = DeviceCache();
    update();
}

void MagnifierImageItem::setShadowEnabled(bool on)
{
    if (mShadow->isEnabled() != on) {
        prepareGeometryChange();
        mShadow->setEnabled(on);
    }
}

void MagnifierImageItem::repaintUncached()
{
    mCache = DeviceCache();
    mCacheSuspended = true;
    mCacheResume.start();
    update();
}

bool MagnifierImageItem::isShadowEnabled() const
{
    return mShadow->isEnabled();
}

QRectF MagnifierImageItem::boundingRect() const
{
    if (mState.displayRect.isEmpty()) {
        return QRectF();
    }
    double e = 0;
    if (mShadow->isEnabled()) {
        e = qMax(std::abs(mShadow->offset().x()), std::abs(mShadow->offset().y())) + mShadow->blurRadius();
    }
    // The outline and the pre-rendered picture around the display (up to its width plus 4).
    const double grow = qMax(mState.pen.widthF() + 2, e) + 2;
    return mState.displayRect.adjusted(-grow, -grow, grow, grow);
}

void MagnifierImageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    if (mState.displayRect.isEmpty() ||
        MagnifierShapes::sceneHasPaintFlag(this, QPainterFlag::NoMagnifierSubItems)) {
        return;
    }
    if (!paintFromDeviceCache(painter, widget)) {
        paintContent(painter);
    }
}

bool MagnifierImageItem::paintFromDeviceCache(QPainter* painter, QWidget* widget)
{
    // Only views get the cache: renderings for export or the loupe are one-off and may leave
    // parts out through the scene's paint flags, which a cached picture would not know.
    if (!widget || mCacheSuspended || QPainterFlag::GetPaintFlags(scene()) != 0) {
        return false;
    }
    const QTransform world = painter->worldTransform();
    if (world.type() > QTransform::TxScale) {
        return false;
    }
    // The display with its outline and the outline's antialiased edge.
    const double grow = mState.pen.widthF() + 4;
    const QRectF content = mState.displayRect.adjusted(-grow, -grow, grow, grow);
    const QRect device = world.mapRect(content).toAlignedRect();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (device.isEmpty() || qint64(device.width() * ratio) * qint64(device.height() * ratio) >
                                MagnifierImageItemCache::kMaxCachePixels) {
        return false;
    }
    const QTransform key = MagnifierImageItemCache::keyOf(world);
    if (mCache.pixmap.isNull() || mCache.ratio != ratio ||
        !MagnifierImageItemCache::sameKey(mCache.key, key)) {
        QPixmap pixmap(QSize(qCeil(device.width() * ratio), qCeil(device.height() * ratio)));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter cachePainter(&pixmap);
            cachePainter.setRenderHints(painter->renderHints());
            cachePainter.setWorldTransform(world * QTransform::fromTranslate(-device.x(), -device.y()));
            paintContent(&cachePainter);
        }
        mCache.pixmap = pixmap;
        mCache.key = key;
        mCache.ratio = ratio;
        mCache.origin = device.topLeft();
        mCache.builtAt = QPointF(world.dx(), world.dy());
        ++mCacheBuilds;
    }
    // Equal keys differ only by whole device pixels, so the picture is drawn unscaled, moved by
    // as many pixels as the view: the area rounded out again from an offset a hair off a whole
    // pixel could start a pixel early and put the picture down beside where it belongs.
    const QPoint moved(qRound(world.dx() - mCache.builtAt.x()), qRound(world.dy() - mCache.builtAt.y()));
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(mCache.origin + moved, mCache.pixmap);
    painter->restore();
    return true;
}

void MagnifierImageItem::paintContent(QPainter* painter)
{
    if (!mState.live && !mState.prerendered.isNull()) {
        painter->drawPixmap(mState.prerenderedRect.topLeft(), mState.prerendered);
        return;
    }
    paintLive(painter);
}

void MagnifierImageItem::paintLive(QPainter* painter)
{
    auto* magnifier = dynamic_cast<EditItemMagnifier*>(parentItem());
    QPixmap picture;
    QRectF pictureRect;
    QRectF targetRect;
    if (magnifier && !mState.sourceRect.isEmpty() && magnifier->pictureMapping(&pictureRect, &targetRect)) {
        picture = magnifier->sourcePixmap();
    }
    EditItemMagnifier::paintPicture(painter, picture, pictureRect, targetRect, mState.displayRect,
                                    mState.pathMode, mState.roundRadius, mState.pen, mState.smooth);
}
