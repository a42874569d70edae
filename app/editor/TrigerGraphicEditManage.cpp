#include "editor/TrigerGraphicEditManage.h"

#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "base/seams/AppEventsSeam.h"
#include "base/seams/UsageTrackSeam.h"
#include "editor/EditActions.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/EditAltDragCopy.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/EditItemTypeParams.h"
#include "editor/MarkEditCanvasIO.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/TrigerGraphicView.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "keymouse/KeyMouseHelpers.h"
#include "utils/JuxCursor.h"
#include "utils/JuxLocalStorage.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDateTime>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <QGraphicsView>
#include <QJsonObject>
#include <QLineF>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>

TrigerGraphicEditManage::TrigerGraphicEditManage(const QRectF& editLimitRect, QGraphicsView* view, int canvasType)
    : QObject(view), mEditLimitRect(editLimitRect), mContentLimitRect(editLimitRect), mView(view),
      mCanvasType(canvasType)
{
    mMouseRegion.addRect(editLimitRect);
    mUnredo = new TrigerEditItemUnredo(this);
    mAltDrag = new EditAltDragCopy(this);
    setFlag(QGraphicsItem::ItemHasNoContents, true);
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
            qCritical() << "unexpect conf type: " << editType;
        }
        params.remove(legacyKey);
        params.insert(EditItem::kEditTypeNameKey, kindName);
    }
    if (params.contains(EditItem::kEditTypeNameKey)) {
        kindName = params.value(EditItem::kEditTypeNameKey).toString();
    }
    EditItemMeta* meta = EditItemMeta::get(kindName);
    if (!meta) {
        qCritical().noquote() << "TrigerGraphicEditManage::addItemByData editMeta is Null" << kindName;
        return nullptr;
    }
    if (!meta->createByData) {
        qCritical().noquote() << "TrigerGraphicEditManage::addItemByData createByData is Null" << kindName;
        return nullptr;
    }
    EditItem* item = meta->createByData(params, this);
    if (!item || !item->asGraphicsItem()) {
        qCritical() << "TrigerGraphicEditManage::addItemByData create item failed";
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
    UsageTrackSeam::current().trackEvent(
        QStringLiteral("CreateEditItem"),
        QJsonObject{{QStringLiteral("Type"), item->editTypeName()}, {QStringLiteral("CanvasType"), canvasTypeName()}});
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
        scene()->setFocusItem(nullptr, Qt::OtherFocusReason);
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

EditItemTypeParams* TrigerGraphicEditManage::getEditTypeParams(const QString& kindName, bool create, bool* created)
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
        qWarning().noquote() << "TrigerGraphicEditManage::getEditTypeParams createTypeParams is Null" << kindName;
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

// --- tools ------------------------------------------------------------------------------------

bool TrigerGraphicEditManage::rememberToolFor(const QString& kindName) const
{
    if (kindName == QLatin1String("Watermark")) {
        return false;
    }
    const GlobalSettings::Mark& mark = GlobalSettings::instance().mark;
    return (mCanvasType == PinWindow && mark.rememberLastToolInPin) ||
           (mCanvasType == ScreenShot && mark.rememberLastToolInScreenShot);
}

void TrigerGraphicEditManage::initMarkBar(ActionsBar* bar, int variant, bool showShortcutInTooltip)
{
    Q_UNUSED(variant);
    if (!bar) {
        return;
    }
    mActionsBar = bar;
    connect(this, &TrigerGraphicEditManage::sigWheelEvent, bar, &ActionsBar::onWheelEventRecived);
    auto* group = new BtnEditItemGroup(bar, mCanvasType == Record, showShortcutInTooltip);
    mToolGroup = group;
    connect(group, &BtnEditItemGroup::sigRefreshActionBar, this, &TrigerGraphicEditManage::sigRefreshActionBar);
    connect(group, &BtnEditItemGroup::sigSelected, this, &TrigerGraphicEditManage::onEditBtnSelected);
    connect(group, &BtnEditItemGroup::sigUnSelected, this, &TrigerGraphicEditManage::onEditBtnUnSelected);
    bar->addGapLine(0, 2, 4, 0.5);
    QAbstractButton* undo = bar->addButton(QChar(0xE627), tr("Undo"), 0, nullptr);
    mUndoButton = undo;
    undo->setEnabled(mUnredo->canUndo());
    connect(mUnredo, &TrigerEditItemUnredo::sigUndoEnable, undo, &QWidget::setEnabled);
    connect(undo, &QAbstractButton::clicked, mUnredo, &TrigerEditItemUnredo::undo);
    const QList<QGraphicsView*> views = scene() ? scene()->views() : QList<QGraphicsView*>();
    if (auto* view = qobject_cast<TrigerGraphicView*>(views.value(0))) {
        connect(view, &TrigerGraphicView::sigUndo, undo, &QAbstractButton::click);
        connect(view, &TrigerGraphicView::sigRedo, mUnredo, &TrigerEditItemUnredo::redo);
    } else {
        qWarning() << "[TrigerGraphicEditManage::initMarkBar] no editor view: undo and redo keys stay unbound";
    }
}

ActionsBar* TrigerGraphicEditManage::actionsBar() const
{
    return mActionsBar;
}

BtnEditItemGroup* TrigerGraphicEditManage::toolGroup() const
{
    return mToolGroup;
}

QAbstractButton* TrigerGraphicEditManage::undoButton() const
{
    return mUndoButton;
}

void TrigerGraphicEditManage::onEditBtnSelected(const QString& kindName)
{
    if (rememberToolFor(kindName)) {
        LocalStorage.set(EditItem::kEditTypeNameKey, kindName);
    }
    if (currentEditTypeName() == kindName && mCurrentMeta) {
        return;
    }
    const bool wasIdle = mCurrentMeta == nullptr;
    if (wasIdle) {
        unsetCursor();
        emit sigBeforeEnterEditMode();
        if (mActionsBar) {
            mActionsBar->addLayer();
        }
    }
    mCurrentMeta = EditItemMeta::get(kindName);
    if (!mCurrentMeta) {
        qCritical() << "TrigerGraphicEditManage::onEditBtnSelected mCurrentEditMeta is Null";
        return;
    }
    updateItemsEditable();
    resetEditActions();
    updateCursor();
    emit sigActionBarChange();
    if (wasIdle) {
        emit sigEditModeEnable(true);
    }
}

void TrigerGraphicEditManage::onEditBtnUnSelected(const QString& value, const QString& nextValue)
{
    if (value.isEmpty()) {
        return;
    }
    if (scene()) {
        scene()->setFocusItem(nullptr, Qt::OtherFocusReason);
    }
    emit sigBeforeExitEditMode(mCurrentMeta ? mCurrentMeta->name : value);
    if (!nextValue.isEmpty()) {
        return;
    }
    mCurrentMeta = nullptr;
    if (mForgetToolOnUnselect) {
        LocalStorage.remove(EditItem::kEditTypeNameKey);
    }
    unsetCursor();
    emit sigEditModeEnable(false);
    if (mActionsBar && mActionsBar->getLayerCount() > 1) {
        mActionsBar->removeLayer();
    }
    delete mCurrentActions;
    mCurrentActions = nullptr;
    emit sigActionBarChange();
    updateItemsEditable();
}

void TrigerGraphicEditManage::resetEditActions()
{
    delete mCurrentActions;
    mCurrentActions = nullptr;
    if (!mCurrentMeta) {
        qCritical() << "TrigerGraphicEditManage::resetEditActions mCurrentEditMeta is Null";
        return;
    }
    if (!mCurrentMeta->createActions) {
        return;
    }
    mCurrentActions = mCurrentMeta->createActions(this);
    if (!mCurrentActions) {
        return;
    }
    if (mActionsBar) {
        const int last = mActionsBar->getLayerCount() - 1;
        mActionsBar->setUpdatesEnabled(false);
        mActionsBar->clearLayerActions(last);
        mCurrentActions->setActionsBar(mActionsBar, last);
        mCurrentActions->refreshWidgets();
        mActionsBar->setUpdatesEnabled(true);
        mActionsBar->prepareReAdjustSize(false);
    } else {
        mCurrentActions->refreshWidgets();
    }
    connect(mCurrentActions, &EditActions::sigConfigUpdated, this,
            &TrigerGraphicEditManage::applyToolConfigToFocusedItem);
}

void TrigerGraphicEditManage::refreshCurrentActions()
{
    if (mCurrentActions) {
        mCurrentActions->refreshWidgets();
    }
}

void TrigerGraphicEditManage::applyToolConfigToFocusedItem()
{
    QGraphicsItem* focus = scene() ? scene()->focusItem() : nullptr;
    if (!focus) {
        return;
    }
    auto* item = dynamic_cast<EditItem*>(focus);
    if (!item && focus->parentItem()) {
        item = dynamic_cast<EditItem*>(focus->parentItem());
    }
    if (!item) {
        return;
    }
    item->initParams();
    mUnredo->commitEditChange(item);
}

bool TrigerGraphicEditManage::applyColorToCurrentTool(const QColor& color)
{
    if (!mCurrentMeta || !mCurrentActions) {
        return false;
    }
    const bool taken = mCurrentActions->setColor(color);
    if (taken) {
        updateCursor();
    }
    return taken;
}

void TrigerGraphicEditManage::switchEditTypeTo(const QString& kindName)
{
    if (mActionsBar && mToolGroup) {
        if (mToolGroup->currentValue() == kindName) {
            mToolGroup->unSelectAll();
        } else {
            mToolGroup->selectValue(kindName);
        }
        updateCursor();
        return;
    }
    const QString current = currentEditTypeName();
    if (current == kindName) {
        onEditBtnUnSelected(current, QString());
    } else {
        if (!current.isEmpty()) {
            onEditBtnUnSelected(current, kindName);
        }
        onEditBtnSelected(kindName);
    }
    updateCursor();
}

void TrigerGraphicEditManage::restoreLastEditType()
{
    if (!LocalStorage.contains(EditItem::kEditTypeNameKey)) {
        return;
    }
    const QString kind = LocalStorage.get(EditItem::kEditTypeNameKey, QString()).toString();
    if (kind.isEmpty() || kind == QLatin1String("Watermark") || kind == currentEditTypeName()) {
        return;
    }
    switchEditTypeTo(kind);
}

void TrigerGraphicEditManage::exitEditMode()
{
    mForgetToolOnUnselect = false;
    if (mToolGroup) {
        mToolGroup->unSelectAll();
    } else if (mCurrentMeta) {
        onEditBtnUnSelected(mCurrentMeta->name, QString());
    }
    mForgetToolOnUnselect = true;
}

void TrigerGraphicEditManage::setItemReoperateEnable(bool on)
{
    mItemReoperate = on;
    updateItemsEditable();
}

void TrigerGraphicEditManage::updateItemsEditable()
{
    const int secondary = GlobalSettings::instance().mark.markSecondaryEditing;
    for (EditItem* item : editItems()) {
        QGraphicsItem* graphics = item->asGraphicsItem();
        if (!item->isEditable() || (graphics && graphics->hasFocus())) {
            continue;
        }
        const bool sameKind = mCurrentMeta && item->editTypeName() == mCurrentMeta->name;
        const bool on = secondary == 4 ? (sameKind && dynamic_cast<QGraphicsTextItem*>(graphics) != nullptr)
                                       : (sameKind && mItemReoperate);
        item->setEditEnabled(on);
    }
}

void TrigerGraphicEditManage::setEditEnable(bool on)
{
    mMouseRegion = QPainterPath();
    if (on) {
        mItemReoperate = GlobalSettings::instance().mark.markSecondaryEditing == 1;
        updateItemsEditable();
        mMouseRegion.addRect(mEditLimitRect);
        setAcceptHoverEvents(true);
        setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton | Qt::BackButton |
                                Qt::ForwardButton);
    } else {
        mMouseRegion.setFillRule(Qt::WindingFill);
        for (QGraphicsItem* child : childItems()) {
            mMouseRegion.addPath(child->mapToParent(child->shape()));
        }
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        unsetCursor();
    }
    prepareGeometryChange();
}

void TrigerGraphicEditManage::updateCursor()
{
    if (mAltDrag->isArmed() && mAltDrag->copyLockItem()) {
        setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
    } else if (mCurrentMeta && mCurrentActions && mCurrentActions->cursor()) {
        setCursor(*mCurrentActions->cursor());
    } else {
        // Idle: what lies below (the overlay's selection) shows its own cursors.
        unsetCursor();
    }
}

EditItem* TrigerGraphicEditManage::focusedEditItem() const
{
    return scene() ? dynamic_cast<EditItem*>(scene()->focusItem()) : nullptr;
}

QGraphicsItem* TrigerGraphicEditManage::createNewEditItem(QPointF pos)
{
    if (!mCurrentMeta) {
        qCritical() << "TrigerGraphicEditManage::createNewEditItem mCurrentEditMeta is Null";
        return nullptr;
    }
    if (!mCurrentMeta->create) {
        qCritical() << "TrigerGraphicEditManage::createNewEditItem mCurrentEditMeta->create is Null";
        return nullptr;
    }
    EditItem* item = mCurrentMeta->create(mapToScene(pos), this);
    if (!item) {
        return nullptr;
    }
    setupNewItem(item);
    return item->asGraphicsItem();
}

bool TrigerGraphicEditManage::handleTabKey()
{
    if (currentEditTypeName() != QLatin1String("Geometry")) {
        return false;
    }
    MarkGeometryConfig& config = MarkGeometryConfig::instance();
    ConfStorage::instance()->set(config.key("PathMode"), config.pathMode == 3 ? 2 : 3);
    refreshCurrentActions();
    EditItem* item = focusedEditItem();
    if (item && item->editTypeName() == QLatin1String("Geometry")) {
        item->initParams();
        mUnredo->commitEditChange(item);
    }
    return true;
}

// --- input ------------------------------------------------------------------------------------

QPointF TrigerGraphicEditManage::clampToEditLimit(QPointF p) const
{
    const QRectF& r = mEditLimitRect;
    if (!(r.width() > 0 && r.height() > 0)) {
        return p;
    }
    return QPointF(qMax(r.left(), qMin(r.left() + r.width(), p.x())),
                   qMax(r.top(), qMin(r.top() + r.height(), p.y())));
}

QVariant TrigerGraphicEditManage::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged) {
        attachToScene();
    }
    return QGraphicsItem::itemChange(change, value);
}

void TrigerGraphicEditManage::attachToScene()
{
    TrigerGraphicScene* old = mAttachedScene.data();
    if (mDestroying) {
        if (old) {
            disconnect(old, nullptr, this, nullptr);
        }
        mAttachedScene = nullptr;
        return;
    }
    auto* s = qobject_cast<TrigerGraphicScene*>(scene());
    if (s == old) {
        return;
    }
    if (old) {
        disconnect(old, nullptr, this, nullptr);
    }
    mAttachedScene = s;
    if (!s) {
        return;
    }
    setZValue(s->nextTopZValue());
    connect(s, &TrigerGraphicScene::sigFocusItemChanged, this, &TrigerGraphicEditManage::onFocusItemChanged,
            Qt::UniqueConnection);
    connect(s, &TrigerGraphicScene::sigSceneMouseUpdate, this, &TrigerGraphicEditManage::onSceneMouseUpdate);
    connect(s, &TrigerGraphicScene::sigSceneMousePress, this, &TrigerGraphicEditManage::onSceneMousePress);
}

void TrigerGraphicEditManage::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    updateCursor();
}

void TrigerGraphicEditManage::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    EditItem* item = focusedEditItem();
    if (mAltDrag->isArmed() && mAltDrag->copyLockItem() && mAltDrag->copyLockItem() == item) {
        setCursor(JuxCursor::getJuxCursor(JuxCursor::DragCopy, 0));
        event->accept();
        return;
    }
    if (item) {
        item->hoverMoveEvent(event);
    }
}

void TrigerGraphicEditManage::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mCurrentMeta) {
        event->ignore();
        return;
    }
    EditItem* item = focusedEditItem();
    const bool alt = !mDestroying && mAttachedScene && mAttachedScene->isAltPressed();
    if (event->button() == Qt::LeftButton && alt && scene()) {
        for (QGraphicsItem* hit = scene()->itemAt(event->scenePos(), QTransform()); hit; hit = hit->parentItem()) {
            if (auto* annotation = dynamic_cast<EditItem*>(hit)) {
                item = annotation;
                break;
            }
        }
    }
    if (!item) {
        if ((event->buttons() & Qt::LeftButton) && event->button() == Qt::LeftButton &&
            mCurrentMeta->createMode == EditItemMeta::CreateOnPress) {
            createNewEditItem(event->pos());
        } else if (event->button() == Qt::RightButton && mQuickMarkRectProvider &&
                   GlobalSettings::instance().mark.quicklySetMarkRect == 1) {
            auto* view = qobject_cast<TrigerGraphicView*>(mView);
            const bool hadFocus = view && view->pressHadEditItemFocus();
            const QRectF r = hadFocus ? QRectF() : mQuickMarkRectProvider(event->scenePos());
            if (!r.isEmpty() && mCurrentMeta->createInRect) {
                if (EditItem* made = mCurrentMeta->createInRect(r, this)) {
                    setupNewItem(made);
                }
            }
        }
        if (event->button() == Qt::MiddleButton) {
            event->ignore();
        }
        return;
    }
    if (event->button() == Qt::LeftButton && alt && !item->isCreating() && item->supportsAltDragCopy()) {
        mAltDrag->arm(item, event->scenePos());
        event->accept();
        return;
    }
    item->updateViewScale();
    item->mousePressEvent(event);
    if (item->isCreating()) {
        event->accept();
    }
}

void TrigerGraphicEditManage::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mCurrentMeta) {
        event->ignore();
        return;
    }
    if (mAltDrag->move(event)) {
        return;
    }
    EditItem* item = focusedEditItem();
    if (!item) {
        if (!(event->buttons() & Qt::LeftButton) || mCurrentMeta->createMode != EditItemMeta::CreateOnFirstMove) {
            return;
        }
        createNewEditItem(event->lastPos());
        item = focusedEditItem();
        if (!item) {
            return;
        }
    }
    QGraphicsItem* graphics = item->asGraphicsItem();
    if ((event->buttons() & Qt::LeftButton) && graphics && !(item->itemFlags() & EditItem::NoDragRepaint) &&
        scene()) {
        scene()->update(graphics->mapRectToScene(graphics->boundingRect()));
    }
    if (item->isCreating()) {
        event->setScenePos(clampToEditLimit(event->scenePos()));
        event->setPos(clampToEditLimit(event->pos()));
    }
    item->mouseMoveEvent(event);
}

void TrigerGraphicEditManage::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mCurrentMeta) {
        event->ignore();
        return;
    }
    if (mAltDrag->release(event)) {
        return;
    }
    mAltDrag->dropSource();
    EditItem* item = focusedEditItem();
    if (!item) {
        return;
    }
    if (item->isCreating()) {
        event->setScenePos(clampToEditLimit(event->scenePos()));
        event->setPos(clampToEditLimit(event->pos()));
    }
    item->mouseReleaseEvent(event);
    updateCursor();
}

void TrigerGraphicEditManage::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
    if (!mCurrentMeta) {
        return;
    }
    if (!mLastCreatedItemId.isEmpty()) {
        EditItem* last = findItemById(mLastCreatedItemId);
        if (last && QDateTime::currentMSecsSinceEpoch() - last->creationTime() <
                        QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
            last->deleteSelf();
            return;
        }
    }
    if (EditItem* item = focusedEditItem()) {
        item->mouseDoubleClickEvent(event);
    }
}

void TrigerGraphicEditManage::keyPressEvent(QKeyEvent* event)
{
    EditItem* item = focusedEditItem();
    QPoint delta;
    if (event->key() == Qt::Key_Tab && !event->isAutoRepeat() && currentEditTypeName() == QLatin1String("Geometry")) {
        handleTabKey();
        event->accept();
    } else if (event->key() == Qt::Key_Escape) {
        if (scene() && scene()->focusItem()) {
            scene()->setFocusItem(nullptr, Qt::OtherFocusReason);
            event->accept();
        } else {
            event->ignore();
        }
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        if (item) {
            item->deleteSelf();
            event->accept();
        } else {
            event->ignore();
        }
    } else if (ArrowKeyToDelta(event->key(), delta)) {
        if (item && item->offsetBy(delta, event->modifiers() & Qt::ShiftModifier)) {
            event->accept();
        } else {
            event->ignore();
        }
    } else {
        event->ignore();
    }
}

void TrigerGraphicEditManage::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Alt && mAltDrag->isArmed()) {
        mAltDrag->cancelArmed();
        event->accept();
        return;
    }
    event->ignore();
}

void TrigerGraphicEditManage::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!mCurrentMeta) {
        event->ignore();
        return;
    }
    if (GlobalSettings::instance().mark.disableMouseWheelAdjustTool) {
        event->ignore();
        return;
    }
    EditItem* item = focusedEditItem();
    bool handled = false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (item && (modifiers & Qt::ControlModifier)) {
        event->accept();
        item->ctrlWheelEvent(event);
        handled = event->isAccepted();
    }
    if (!handled && item && (modifiers & Qt::ShiftModifier)) {
        event->accept();
        item->shiftWheelEvent(event);
        handled = event->isAccepted();
    }
    if (!handled && item && (modifiers & Qt::AltModifier)) {
        event->accept();
        item->altWheelEvent(event);
        handled = event->isAccepted();
    }
    if (!handled) {
        const QPoint d(event->delta(), event->delta());
        QWheelEvent wheel(event->pos(), event->screenPos(), d, d, event->buttons(), modifiers, Qt::NoScrollPhase,
                          false);
        emit sigWheelEvent(&wheel);
    }
    updateCursor();
}

void TrigerGraphicEditManage::onSceneMouseUpdate(QPointF newPt, QPointF oldPt)
{
    if (mContentLimitRect.contains(newPt)) {
        return;
    }
    EditItem* item = focusedEditItem();
    QGraphicsItem* graphics = item ? item->asGraphicsItem() : nullptr;
    if (!graphics || !item->isCreating()) {
        return;
    }
    const QPointF now = clampToEditLimit(newPt);
    const QPointF before = clampToEditLimit(oldPt);
    QGraphicsSceneHoverEvent hover(QEvent::GraphicsSceneHoverMove);
    hover.setScenePos(now);
    hover.setLastScenePos(before);
    hover.setPos(graphics->mapFromScene(now));
    hover.setLastPos(graphics->mapFromScene(before));
    item->hoverMoveEvent(&hover);
}

void TrigerGraphicEditManage::onSceneMousePress(QGraphicsSceneMouseEvent* event)
{
    EditItem* item = focusedEditItem();
    QGraphicsItem* graphics = item ? item->asGraphicsItem() : nullptr;
    if (!graphics || !item->isCreating()) {
        return;
    }
    const QPointF p = clampToEditLimit(event->scenePos());
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(p);
    press.setPos(graphics->mapFromScene(p));
    press.setButton(event->button());
    press.setButtons(event->buttons());
    press.setModifiers(event->modifiers());
    item->mousePressEvent(&press);
    event->accept();
}

void TrigerGraphicEditManage::onFocusItemChanged(QGraphicsItem* newFocusItem, QGraphicsItem* oldFocusItem,
                                                 Qt::FocusReason reason)
{
    auto* gained = dynamic_cast<EditItem*>(newFocusItem);
    if (gained && mCurrentActions && reason == Qt::MouseFocusReason && isManagedItem(gained)) {
        gained->saveParamsToConfig();
        mCurrentActions->refreshWidgets();
    }
    auto* lost = dynamic_cast<EditItem*>(oldFocusItem);
    if (lost && isManagedItem(lost) && lost->isEditable()) {
        if (GlobalSettings::instance().mark.markSecondaryEditing == 4) {
            if (!dynamic_cast<QGraphicsTextItem*>(oldFocusItem)) {
                lost->setEditEnabled(false);
            }
        } else if (!mItemReoperate) {
            lost->setEditEnabled(false);
        }
    }
}
