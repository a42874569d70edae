#include "editor/TrigerGraphicEditManage.h"

#include "actionsbar/ActionsBar.h"
#include "base/seams/AppEventsSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/EditActions.h"
#include "editor/EditAltDragCopy.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/EditItemTypeParams.h"
#include "editor/MarkEditCanvasIO.h"
#include "editor/SceneFocus.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicScene.h"
#include "widget/InnermostEscape.h"

#include <QDebug>
#include <QGraphicsView>
#include <QJsonObject>
#include <QLineF>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>

TrigerGraphicEditManage::TrigerGraphicEditManage(const QRectF& editLimitRect, QGraphicsView* view,
                                                 int canvasType)
    : QObject(view), mEditLimitRect(editLimitRect), mContentLimitRect(editLimitRect), mView(view),
      mCanvasType(canvasType)
{
    mMouseRegion.addRect(editLimitRect);
    mUnredo = new TrigerEditItemUnredo(this);
    mAltDrag = new EditAltDragCopy(this);
    setFlag(QGraphicsItem::ItemHasNoContents, true);
    // Escape lets go of a selected mark, then of the tool, before the canvas's window acts on it.
    InnermostEscape::addInnerState(this, view, [this] { return putAwayOnEscape(); });
}

bool TrigerGraphicEditManage::putAwayOnEscape()
{
    QGraphicsScene* canvas = scene();
    QGraphicsItem* focus = canvas ? canvas->focusItem() : nullptr;
    if (mDestroying || !canvas || (focus && (focus->flags() & QGraphicsItem::ItemAcceptsInputMethod))) {
        // A text being typed ends by its own handling of the key.
        return false;
    }
    if (focus && isManagedItem(dynamic_cast<EditItem*>(focus))) {
        SceneFocus::drop(canvas, Qt::OtherFocusReason);
        return true;
    }
    if (isEditMode()) {
        exitEditMode();
        return true;
    }
    return false;
}

TrigerGraphicEditManage::~TrigerGraphicEditManage()
{
    mDestroying = true;
    if (mToolGroup) {
        disconnect(mToolGroup, nullptr, this, nullptr);
    }
    delete mAltDrag;
    mAltDrag = nullptr;
    delete mCurrentActions;
    mCurrentActions = nullptr;
    qDeleteAll(mTypeParams);
    mTypeParams.clear();
    // The items go with the graphics item; they must not reach the stack while it goes.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        delete child;
    }
}

TrigerGraphicScene* TrigerGraphicEditManage::graphicScene() const
{
    if (mDestroying) {
        return nullptr;
    }
    return qobject_cast<TrigerGraphicScene*>(scene());
}

QString TrigerGraphicEditManage::canvasTypeName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<CanvasType>().valueToKey(mCanvasType));
}

double TrigerGraphicEditManage::viewScale() const
{
    QGraphicsScene* s = scene();
    if (!s || s->views().isEmpty()) {
        return 1.0;
    }
    const QTransform t = s->views().first()->transform();
    return QLineF(t.map(QPointF(0, 0)), t.map(QPointF(0, 1))).length();
}

QString TrigerGraphicEditManage::currentEditTypeName() const
{
    return mCurrentMeta ? mCurrentMeta->name : QString();
}

QList<EditItem*> TrigerGraphicEditManage::editItems() const
{
    QList<EditItem*> items;
    for (QGraphicsItem* child : childItems()) {
        if (auto* item = dynamic_cast<EditItem*>(child)) {
            items.append(item);
        }
    }
    return items;
}

EditItem* TrigerGraphicEditManage::findItemById(const QString& id) const
{
    // An item whose removal is pending is gone already: undo must be able to bring it back.
    for (EditItem* item : editItems()) {
        if (!item->isDeletePending() && item->itemId() == id) {
            return item;
        }
    }
    return nullptr;
}

bool TrigerGraphicEditManage::isManagedItem(EditItem* item) const
{
    return item && editItems().contains(item);
}

QString TrigerGraphicEditManage::editTypeNameOfLegacy(int editType)
{
    static const char* const names[] = {"None",   "Pencil", "Geometry", "BrokenLine", "Arrow", "Marker",
                                        "Mosaic", "Text",   "Eraser",   "Image",      "Serial"};
    if (editType < 0 || editType >= int(sizeof(names) / sizeof(names[0]))) {
        return QString();
    }
    return QString::fromLatin1(names[editType]);
}

EditItem* TrigerGraphicEditManage::addItemByData(QMap<QString, QVariant> params)
{
    QString kindName;
    const QString legacyKey = QStringLiteral("EditType");
    if (params.contains(legacyKey)) {
        const int editType = params.value(legacyKey).toInt();
        kindName = editTypeNameOfLegacy(editType);
        if (kindName.isEmpty()) {
            qCritical() << "[TrigerGraphicEditManage::addItemByData] unexpect conf type: " << editType;
        }
        params.remove(legacyKey);
        params.insert(EditItem::kEditTypeNameKey, kindName);
    }
    if (params.contains(EditItem::kEditTypeNameKey)) {
        kindName = params.value(EditItem::kEditTypeNameKey).toString();
    }
    EditItemMeta* meta = EditItemMeta::get(kindName);
    if (!meta) {
        qCritical().noquote() << "[TrigerGraphicEditManage::addItemByData] editMeta is Null" << kindName;
        return nullptr;
    }
    if (!meta->createByData) {
        qCritical().noquote() << "[TrigerGraphicEditManage::addItemByData] createByData is Null" << kindName;
        return nullptr;
    }
    EditItem* item = meta->createByData(params, this);
    if (!item || !item->asGraphicsItem()) {
        qCritical() << "[TrigerGraphicEditManage::addItemByData] create item failed";
        delete item;
        return nullptr;
    }
    if (item->isEditable()) {
        item->setEditEnabled(false);
    }
    prepareItem(item->asGraphicsItem());
    return item;
}

void TrigerGraphicEditManage::prepareItem(QGraphicsItem* item)
{
    auto* annotation = dynamic_cast<EditItem*>(item);
    if (!annotation) {
        return;
    }
    annotation->setPixelRatio();
    annotation->setBlackWhiteHandles(mBlackWhiteHandles);
    if (!(annotation->itemFlags() & EditItem::OutsideZOrder)) {
        if (TrigerGraphicScene* s = graphicScene()) {
            s->raiseTopZValue(item->zValue());
        }
    }
}

void TrigerGraphicEditManage::setupNewItem(EditItem* item)
{
    QGraphicsItem* graphics = item ? item->asGraphicsItem() : nullptr;
    if (!graphics) {
        return;
    }
    if (!(item->itemFlags() & EditItem::OutsideZOrder)) {
        graphics->setFlag(QGraphicsItem::ItemIsFocusable, true);
        graphics->setFocus(Qt::OtherFocusReason);
        if (TrigerGraphicScene* s = graphicScene()) {
            graphics->setZValue(s->nextTopZValue());
        }
        item->onBackgroundChanged();
    }
    prepareItem(graphics);
    UsageTrackSeam::current().trackEvent(QStringLiteral("CreateEditItem"),
                                         QJsonObject{{QStringLiteral("Type"), item->editTypeName()},
                                                     {QStringLiteral("CanvasType"), canvasTypeName()}});
    mLastCreatedItemId = item->itemId();
}

void TrigerGraphicEditManage::reportFeatureUsed(int feature)
{
    AppEventsSeam::current().reportFeatureUsed(feature);
}

void TrigerGraphicEditManage::deleteItem(EditItem* item)
{
    QGraphicsItem* graphics = item ? item->asGraphicsItem() : nullptr;
    if (!graphics) {
        return;
    }
    if (graphics->scene()) {
        graphics->scene()->removeItem(graphics);
    }
    item->aboutToRemove();
    delete item;
}

void TrigerGraphicEditManage::clearAllItems()
{
    for (EditItem* item : editItems()) {
        item->deleteSelf();
    }
    mUnredo->clear();
}

void TrigerGraphicEditManage::removeAllItems(bool withUndo)
{
    if (withUndo) {
        clearAllItems();
        return;
    }
    for (EditItem* item : editItems()) {
        deleteItem(item);
    }
    mUnredo->keepCustomRecords();
}

void TrigerGraphicEditManage::refreshMosaicItems()
{
    // Items refresh by rendering the scene, and whatever a render sets off (Qt polishes new items
    // as one starts) may ask for a refresh: that one runs after this pass, never inside it.
    if (mRefreshingSources) {
        mSourcesStale = true;
        return;
    }
    mRefreshingSources = true;
    for (int pass = 0; pass < 2; ++pass) {
        mSourcesStale = false;
        // Bottom up, so that each item reads the refreshed ones below it.
        QList<EditItem*> items = editItems();
        std::stable_sort(items.begin(), items.end(), [](EditItem* a, EditItem* b) {
            return a->asGraphicsItem()->zValue() < b->asGraphicsItem()->zValue();
        });
        for (EditItem* item : items) {
            item->refreshSource();
        }
        if (!mSourcesStale) {
            break;
        }
    }
    if (mSourcesStale) {
        qWarning() << "[TrigerGraphicEditManage::refreshMosaicItems] Refreshing changed the sources again";
    }
    mRefreshingSources = false;
}

void TrigerGraphicEditManage::updateItemsViewScale(bool)
{
    for (EditItem* item : editItems()) {
        item->updateViewScale();
    }
}

void TrigerGraphicEditManage::afterItemUnredo(EditItem* item)
{
    if (!item) {
        return;
    }
    if (!isManagedItem(item)) {
        qWarning() << "[TrigerGraphicEditManage::afterItemUnredo] Item is no longer managed";
        return;
    }
    QGraphicsItem* graphics = item->asGraphicsItem();
    if (!scene() || !graphics) {
        return;
    }
    if (!scene()->views().isEmpty()) {
        QWidget* window = scene()->views().first()->window();
        if (window && !window->isActiveWindow() && window->isVisible()) {
            window->activateWindow();
        }
    }
    if (item->itemFlags() & EditItem::NoFocusAfterUnredo) {
        SceneFocus::drop(scene(), Qt::OtherFocusReason);
    } else if (!graphics->hasFocus()) {
        graphics->setFlag(QGraphicsItem::ItemIsFocusable, true);
        graphics->setFocus(Qt::OtherFocusReason);
    }
    if (item->isEditable()) {
        item->setEditEnabled(true);
    }
    graphics->update();
    item->onSelected();
}

void TrigerGraphicEditManage::setEditLimitRect(const QRectF& rect)
{
    prepareGeometryChange();
    mEditLimitRect = rect;
    mMouseRegion = QPainterPath();
    mMouseRegion.addRect(rect);
}

void TrigerGraphicEditManage::setContentLimitRect(const QRectF& rect)
{
    const bool same = qFuzzyCompare(rect.x() + 1, mContentLimitRect.x() + 1) &&
                      qFuzzyCompare(rect.y() + 1, mContentLimitRect.y() + 1) &&
                      qFuzzyCompare(rect.width() + 1, mContentLimitRect.width() + 1) &&
                      qFuzzyCompare(rect.height() + 1, mContentLimitRect.height() + 1);
    if (same) {
        return;
    }
    emit sigEditLimitRectAboutToChange();
    mContentLimitRect = rect;
    emit sigEditLimitRectChange();
}

EditItemTypeParams* TrigerGraphicEditManage::getEditTypeParams(const QString& kindName, bool create,
                                                               bool* created)
{
    if (EditItemTypeParams* existing = mTypeParams.value(kindName, nullptr)) {
        if (created) {
            *created = false;
        }
        return existing;
    }
    if (!create) {
        return nullptr;
    }
    EditItemMeta* meta = EditItemMeta::get(kindName);
    if (!meta || !meta->createTypeParams) {
        qWarning().noquote() << "[TrigerGraphicEditManage::getEditTypeParams] createTypeParams is Null"
                             << kindName;
        return nullptr;
    }
    EditItemTypeParams* params = meta->createTypeParams();
    mTypeParams.insert(kindName, params);
    if (created) {
        *created = true;
    }
    return params;
}

void TrigerGraphicEditManage::removeEditTypeParams(const QString& kindName)
{
    delete mTypeParams.take(kindName);
}

void TrigerGraphicEditManage::saveToDevice(QIODevice* device)
{
    MarkEditCanvasIO::save(this, device);
}

QByteArray TrigerGraphicEditManage::saveToBytes()
{
    return MarkEditCanvasIO::saveToBytes(this);
}

bool TrigerGraphicEditManage::loadFromBytes(const QByteArray& bytes)
{
    const bool loaded = MarkEditCanvasIO::load(this, bytes);
    // Mosaics and magnifiers show what lies below them: read it once every item is back.
    refreshMosaicItems();
    return loaded;
}

bool TrigerGraphicEditManage::loadFromDevice(QIODevice* device)
{
    return device && loadFromBytes(device->readAll());
}

bool TrigerGraphicEditManage::saveToFile(const QString& path, QString* failure)
{
    return MarkEditCanvasIO::saveToFile(this, path, failure);
}

bool TrigerGraphicEditManage::loadFromFile(const QString& path)
{
    return MarkEditCanvasIO::loadFromFile(this, path);
}
