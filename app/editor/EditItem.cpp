#include "editor/EditItem.h"

#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <QUuid>

#include <cmath>

const QString EditItem::kEditTypeNameKey = QStringLiteral("EditTypeName");
const QString EditItem::kItemIdKey = QStringLiteral("ItemID");

EditItem::EditItem(TrigerGraphicEditManage* manage)
{
    initFromManage(manage);
    updateViewScale();
}

EditItem::EditItem(const QString& kindName, TrigerGraphicEditManage* manage)
{
    mManage = manage;
    setParam(kEditTypeNameKey, kindName);
    mCreationTime = QDateTime::currentMSecsSinceEpoch();
    initFromManage(manage);
    updateViewScale();
    setParam(kItemIdKey, newItemId(kindName));
}

EditItem::~EditItem()
{
    if (mDeleteTimer) {
        // The item usually goes from inside this timer's own signal.
        mDeleteTimer->stop();
        QObject::disconnect(mDeleteTimer, nullptr, nullptr, nullptr);
        mDeleteTimer->deleteLater();
    }
}

void EditItem::initFromManage(TrigerGraphicEditManage* manage)
{
    mManage = manage;
    mScene = manage ? manage->graphicScene() : nullptr;
}

QString EditItem::newItemId(const QString& kindName)
{
    return kindName + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128);
}

TrigerGraphicEditManage* EditItem::manage() const
{
    return static_cast<TrigerGraphicEditManage*>(mManage.data());
}

QString EditItem::editTypeName() const
{
    const QVariant value = getParam(kEditTypeNameKey);
    return value.canConvert<QString>() ? value.toString() : QString();
}

QString EditItem::itemId() const
{
    return getParam(kItemIdKey).toString();
}

void EditItem::setItemId(const QString& id)
{
    setParam(kItemIdKey, id);
}

void EditItem::storePos(QPointF pos)
{
    setParam(QString::fromLatin1(kPosKey), pos);
}

void EditItem::setPosAndSyncParams(QPointF pos)
{
    QGraphicsItem* item = asGraphicsItem();
    if (!item) {
        qWarning() << "[EditItem::setPosAndSyncParams] item is null";
        return;
    }
    item->setPos(pos);
    storePos(pos);
}

QGraphicsItem* EditItem::asGraphicsItem()
{
    return dynamic_cast<QGraphicsItem*>(this);
}

const QGraphicsItem* EditItem::asGraphicsItem() const
{
    return dynamic_cast<const QGraphicsItem*>(this);
}

void EditItem::bringToFront()
{
    QGraphicsItem* item = asGraphicsItem();
    if (!item || !mScene) {
        return;
    }
    if (item->zValue() < mScene->topZValue()) {
        const double z = mScene->nextTopZValue();
        item->setZValue(z);
        setParam(QString::fromLatin1(kZValueKey), z, true);
        setPixelRatio();
    }
}

bool EditItem::isWithinRenderZLimit() const
{
    const QGraphicsItem* item = asGraphicsItem();
    if (!item || !mScene) {
        return true;
    }
    return item->zValue() <= mScene->renderZLimit();
}

void EditItem::setPixelRatio()
{
    QGraphicsItem* item = asGraphicsItem();
    auto* scene = item ? qobject_cast<TrigerGraphicScene*>(item->scene()) : nullptr;
    if (!scene) {
        qWarning() << "[EditItem::setPixelRatio] scene is Null";
        return;
    }
    mPixelRatio = scene->pixelRatioAt(item->mapToScene(item->boundingRect().center()));
    mScreenToSceneFactor = mViewScale > 0 ? mPixelRatio / mViewScale : mPixelRatio;
}

void EditItem::updateViewScale()
{
    if (!mScene || mScene->views().isEmpty()) {
        return;
    }
    const QTransform t = mScene->views().first()->transform();
    mViewScale = QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, 1))).length();
    if (asGraphicsItem() && asGraphicsItem()->scene()) {
        setPixelRatio();
    }
}

QTransform EditItem::viewportTransform()
{
    QGraphicsItem* item = asGraphicsItem();
    if (!item) {
        return QTransform();
    }
    QTransform t = item->sceneTransform();
    if (item->scene() && !item->scene()->views().isEmpty()) {
        t *= item->scene()->views().first()->transform();
    }
    return t;
}

bool EditItem::offsetBy(QPoint, bool)
{
    return false;
}

void EditItem::setEditEnabled(bool on)
{
    const int state = on ? 1 : 0;
    if (mEditEnabledState != -1 && mEditEnabledState == state) {
        return;
    }
    QGraphicsItem* item = asGraphicsItem();
    if (item) {
        if (on) {
            item->setAcceptHoverEvents(true);
            item->setFlag(QGraphicsItem::ItemIsFocusable, true);
            item->setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton | Qt::BackButton |
                                          Qt::ForwardButton);
        } else {
            item->setAcceptedMouseButtons(Qt::NoButton);
            item->setAcceptHoverEvents(false);
            mHovered = false;
            item->setFlag(QGraphicsItem::ItemIsFocusable, false);
            item->unsetCursor();
        }
        item->update();
    }
    mEditEnabledState = state;
}

void EditItem::deleteSelf()
{
    if (mDeletePending) {
        return;
    }
    mDeletePending = true;
    if (TrigerGraphicEditManage* owner = manage()) {
        owner->unredo()->commitDelete(this);
    }
    if (QGraphicsItem* item = asGraphicsItem()) {
        item->hide();
    }
    mDeleteTimer = new QTimer;
    mDeleteTimer->setSingleShot(true);
    QObject::connect(mDeleteTimer, &QTimer::timeout, [this]() {
        TrigerGraphicEditManage* owner = manage();
        if (owner && owner->isManagedItem(this)) {
            owner->deleteItem(this);
        }
    });
    mDeleteTimer->start(0);
}

double EditItem::scaledSize()
{
    QGraphicsItem* item = asGraphicsItem();
    if (!item) {
        return mBaseSize;
    }
    const QTransform t = item->transform();
    return mBaseSize * QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, 1))).length();
}

void EditItem::scaleToSize(double size, QPointF center)
{
    QGraphicsItem* item = asGraphicsItem();
    if (!item) {
        return;
    }
    const double target = (mMinimumSize > 0 && mMinimumSize > size) ? mMinimumSize : size;
    const double current = scaledSize();
    if (std::abs(current - target) < 0.01 || current <= 0) {
        return;
    }
    const double factor = target / current;
    QTransform t = item->transform();
    t.translate(center.x(), center.y());
    t.scale(factor, factor);
    t.translate(-center.x(), -center.y());
    setParam(QString::fromLatin1(kTransformKey), t);
    item->setTransform(t);
    if (mSizeChangedCallback) {
        mSizeChangedCallback(target);
    }
}

bool EditItem::alignWithViewRotation(QPointF center)
{
    QGraphicsItem* item = asGraphicsItem();
    TrigerGraphicEditManage* owner = manage();
    double angle = 0;
    if (owner && owner->view()) {
        const QTransform vt = owner->view()->transform();
        angle = std::atan2(vt.m12(), vt.m11()) * 180.0 / M_PI;
    }
    if (!item || std::abs(angle) <= 1e-12) {
        return false;
    }
    QTransform t = item->transform();
    t.translate(center.x(), center.y());
    t.rotate(-angle);
    t.translate(-center.x(), -center.y());
    item->setTransform(t);
    setParam(QString::fromLatin1(kTransformKey), t);
    return true;
}

bool EditItem::adjustOpacityByWheel(QGraphicsSceneWheelEvent* event, QColor& color, int minPercent, int maxPercent,
                                    int step)
{
    if (!event || event->delta() == 0) {
        return false;
    }
    const int p = qBound(0, qRound(color.alphaF() * 100), 100);
    int n = event->delta() > 0 ? p + step : p - step;
    n = qMin(n, maxPercent);
    n = qMax(n, minPercent);
    if (n == p) {
        return false;
    }
    color.setAlphaF(n / 100.0);
    return true;
}

int EditItem::wheelStep(QGraphicsSceneWheelEvent* event)
{
    if (!event || event->delta() == 0) {
        return 0;
    }
    return event->delta() < 0 ? -1 : 1;
}

void handleEditItemZValueChange(QGraphicsItem* item, QGraphicsItem::GraphicsItemChange change)
{
    if (!item) {
        return;
    }
    if (change == QGraphicsItem::ItemZValueChange) {
        item->setData(EditItem::kPreviousZDataKey, item->zValue());
        return;
    }
    if (change != QGraphicsItem::ItemZValueHasChanged) {
        return;
    }
    const double before = item->data(EditItem::kPreviousZDataKey).toDouble();
    if (before == 0) {
        return;
    }
    const double lowest = qMin(before, item->zValue());
    for (QGraphicsItem* other : item->collidingItems(Qt::IntersectsItemShape)) {
        auto* annotation = dynamic_cast<EditItem*>(other);
        if (annotation && other->zValue() > lowest) {
            annotation->refreshSource();
        }
    }
    if (auto* self = dynamic_cast<EditItem*>(item)) {
        self->onBackgroundChanged();
    }
}

void EditItem::paintPointHandle(QPainter* painter, QPointF centre, double side, double penWidth) const
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    if (mBlackWhiteHandles) {
        painter->setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawRect(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side));
        const double inner = side - 2 * penWidth;
        painter->setPen(QPen(Qt::white, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawRect(QRectF(centre.x() - inner / 2, centre.y() - inner / 2, inner, inner));
    } else {
        // Inverts what lies below, so the handle shows on any colour.
        painter->setPen(QPen(Qt::white, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
        painter->drawRect(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side));
    }
    painter->restore();
}
