#include "editor/items/automosaic/EditItemAutoMosaic.h"

#include "base/GlobalSettings.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicScene.h"
#include "base/TurnQueue.h"
#include "editor/items/automosaic/AutoMosaicRegionBrush.h"
#include "editor/items/automosaic/AutoMosaicTheme.h"
#include "editor/items/automosaic/EditItemPathAutoMosaic.h"
#include "editor/items/automosaic/EditItemRectAutoMosaic.h"
#include "editor/items/automosaic/MarkAutoMosaicConfig.h"
#include "editor/items/automosaic/ScanAnimationItem.h"
#include "editor/items/mosaic/MosaicBrush.h"
#include "platform/kits/JuxOcrObject.h"
#include "smarttools/objdet/ObjDetObject.h"
#include "style/PixelRatio.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsScene>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>

#include <cmath>

const QString EditItemAutoMosaic::kKindName = QStringLiteral("AutoMosaic");

namespace AutoMosaicItemDetail {

const QString kStateKey = QStringLiteral("AutoMosaic.StateData");
const QString kObjectsKey = QStringLiteral("AutoMosaic.CachedObjects");
const QString kMaskGeometryKey = QStringLiteral("AutoMosaic.MaskGeometry");
const QString kMaskPosKey = QStringLiteral("AutoMosaic.MaskPos");
const QString kCompletedKey = QStringLiteral("AutoMosaic.DetectionCompleted");
const QString kMarkerKey = QStringLiteral("MosaicStateMarker");

QVector<AutoMosaicRegion> withoutItems(QVector<AutoMosaicRegion> regions)
{
    for (AutoMosaicRegion& region : regions) {
        region.item = nullptr;
    }
    return regions;
}

bool sameState(const QVector<AutoMosaicRegion>& a, const QVector<AutoMosaicRegion>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].rect != b[i].rect || a[i].masked != b[i].masked) {
            return false;
        }
    }
    return true;
}

// An overlay the item owns leaves its scene before it goes.
template <class Item> void removeOwnedItem(std::unique_ptr<Item>& item)
{
    if (item && item->scene()) {
        item->scene()->removeItem(item.get());
    }
    item.reset();
}

} // namespace AutoMosaicItemDetail

using namespace AutoMosaicItemDetail;

EditItemAutoMosaic::EditItemAutoMosaic(const QMap<QString, QVariant>& params, TrigerGraphicEditManage* manage)
    : EditItem(manage), QGraphicsItem(manage)
{
    setUpGraphics();
    loadSaveParams(params);
}

EditItemAutoMosaic::EditItemAutoMosaic(TrigerGraphicEditManage* manage)
    : EditItem(kKindName, manage), QGraphicsItem(manage)
{
    setUpGraphics();
    setPos(0, 0);
    setParam(kPosKey, QPointF(0, 0), true);
}

EditItemAutoMosaic::~EditItemAutoMosaic()
{
    delete mJobTimer;
    mJobTimer = nullptr;
    dropJob(mJob.data());
    removeScanAnimation();
    removeObjectSelector();
    deleteRegionItems();
}

void EditItemAutoMosaic::setUpGraphics()
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

QRectF EditItemAutoMosaic::boundingRect() const
{
    QRectF bounds;
    for (const AutoMosaicRegion& region : mRegions) {
        if (!region.rect.isEmpty()) {
            bounds = bounds.united(region.rect.translated(mMaskPos));
        }
    }
    return bounds;
}

QVariant EditItemAutoMosaic::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneChange && !value.value<QGraphicsScene*>()) {
        removeObjectSelector();
        deleteRegionItems();
    }
    return QGraphicsItem::itemChange(change, value);
}

// --- region items -----------------------------------------------------------------------

void EditItemAutoMosaic::deleteRegionItem(AutoMosaicRegion& region)
{
    if (!region.item) {
        return;
    }
    QGraphicsItem* graphics = region.item->asGraphicsItem();
    graphics->setParentItem(nullptr);
    if (graphics->scene()) {
        graphics->scene()->removeItem(graphics);
    }
    delete region.item;
    region.item = nullptr;
}

void EditItemAutoMosaic::deleteRegionItems()
{
    for (AutoMosaicRegion& region : mRegions) {
        deleteRegionItem(region);
    }
}

int EditItemAutoMosaic::objectMatching(const QVector<CachedObject>& objects, const QRectF& rect, int likely)
{
    // Regions are made one for each object, in their order: the likely one is checked first.
    if (likely >= 0 && likely < objects.size() && AutoMosaicState::rectsMatch(objects[likely].rect, rect)) {
        return likely;
    }
    for (int i = 0; i < objects.size(); ++i) {
        if (AutoMosaicState::rectsMatch(objects[i].rect, rect)) {
            return i;
        }
    }
    return -1;
}

int EditItemAutoMosaic::objectForRect(const QRectF& rect, int likely) const
{
    return objectMatching(mObjects, rect, likely);
}

QRectF EditItemAutoMosaic::clippedToMask(const QRectF& rect) const
{
    if (rect.isEmpty() || mMaskGeometry.isEmpty()) {
        return QRectF();
    }
    return rect.intersected(QRectF(QPointF(0, 0), mMaskGeometry.size()));
}

void EditItemAutoMosaic::syncRegionItems(bool keepSelector)
{
    mRegionTurns.reset();
    mRegionSource.reset();
    mPendingRegions.clear();
    mPendingHead = 0;
    for (int i = 0; i < mRegions.size(); ++i) {
        AutoMosaicRegion& region = mRegions[i];
        if (!region.masked || region.rect.isEmpty()) {
            deleteRegionItem(region);
        } else {
            mPendingRegions.append(i);
        }
    }
    if (mPendingRegions.isEmpty()) {
        return;
    }
    // The selector lies above the regions but is no annotation, so the rendering below them would
    // show it; kept, it is left as it is (a click on it is what asked for the regions).
    const auto render = [this, keepSelector] {
        const bool hide = !keepSelector && mSelector && mSelector->isVisible();
        if (hide) {
            mSelector->setVisible(false);
        }
        regionSource();
        if (hide) {
            mSelector->setVisible(true);
        }
    };
    if (mPendingRegions.size() <= kRegionsPerTurn) {
        render();
        syncPendingRegions();
        return;
    }
    // More than a turn's regions: the rendering takes a turn of its own, each slice one after it.
    mRegionTurns = std::make_unique<QObject>();
    TurnQueue::post(mRegionTurns.get(), [this, render] {
        render();
        TurnQueue::post(mRegionTurns.get(), [this] { syncPendingRegions(); });
    });
}

const MosaicSource& EditItemAutoMosaic::regionSource()
{
    if (!mRegionSource) {
        // The mask's pixels and a border for the outlines' pens.
        constexpr int kPenRoom = 4;
        const QRect area = QRectF(mMaskPos, mMaskGeometry.size())
                               .toAlignedRect()
                               .adjusted(-kPenRoom, -kPenRoom, kPenRoom, kPenRoom);
        mRegionSource = std::make_unique<MosaicSource>(MosaicSource::render(scene(), zValue(), area));
    }
    return *mRegionSource;
}

void EditItemAutoMosaic::syncPendingRegions()
{
    for (int done = 0; done < kRegionsPerTurn && mPendingHead < mPendingRegions.size(); ++done) {
        syncRegion(mPendingRegions.at(mPendingHead++));
    }
    if (mPendingHead < mPendingRegions.size()) {
        if (!mRegionTurns) {
            mRegionTurns = std::make_unique<QObject>();
        }
        TurnQueue::post(mRegionTurns.get(), [this] { syncPendingRegions(); });
        return;
    }
    mPendingRegions.clear();
    mPendingHead = 0;
    mRegionSource.reset();
}

void EditItemAutoMosaic::syncRegion(int index)
{
    AutoMosaicRegion& region = mRegions[index];
    const int object = objectForRect(region.rect, index);
    const bool wantsPath = object >= 0 && mObjects[object].polygon.size() > 2;
    if (region.item) {
        const bool isPath = dynamic_cast<EditItemPathAutoMosaic*>(region.item) != nullptr;
        if (isPath != wantsPath) {
            deleteRegionItem(region);
        }
    }
    if (!region.item) {
        region.item = createRegionItem(region, wantsPath ? object : -1);
    }
    const AutoMosaicCoverFloor floor =
        object >= 0 ? AutoMosaicCoverFloor::forObject(mObjects[object].kind, mObjects[object].rect)
                    : AutoMosaicCoverFloor();
    QGraphicsItem* graphics = region.item->asGraphicsItem();
    graphics->setZValue(zValue());
    if (auto* path = dynamic_cast<EditItemPathAutoMosaic*>(region.item)) {
        path->setCoverFloor(floor);
        path->takeDefaults();
        path->refreshMosaicBrush(&regionSource());
    } else if (auto* rect = dynamic_cast<EditItemRectAutoMosaic*>(region.item)) {
        rect->setCoverFloor(floor);
        rect->takeDefaults();
        rect->refreshMosaicBrush(&regionSource());
    }
    graphics->update();
}

void EditItemAutoMosaic::regionSourceChanged()
{
    if (mRefreshTurn) {
        return;
    }
    mRefreshTurn = std::make_unique<QObject>();
    TurnQueue::post(mRefreshTurn.get(), [this] {
        mRefreshTurn.release()->deleteLater();
        syncRegionItems(false);
    });
}

namespace AutoMosaicItemDetail {

// The tool defaults a region item takes, for painting a region that has none yet.
class RegionDefaults : public EditItemParams
{
public:
    RegionDefaults() { AutoMosaicRegionBrush::takeDefaults(*this); }
    void applyParams(bool, const QMap<QString, QVariant>&) override {}
};

} // namespace AutoMosaicItemDetail

void EditItemAutoMosaic::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    if (pendingRegions() > 0 && MosaicBrush::paintsForExport(this, painter, widget)) {
        paintPendingRegions(painter);
    }
}

void EditItemAutoMosaic::paintPendingRegions(QPainter* painter)
{
    const AutoMosaicItemDetail::RegionDefaults defaults;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setPen(Qt::NoPen);
    for (int i = mPendingHead; i < mPendingRegions.size(); ++i) {
        const int index = mPendingRegions.at(i);
        const AutoMosaicRegion& region = mRegions.at(index);
        const int object = objectForRect(region.rect, index);
        QPainterPath outline;
        if (object >= 0 && mObjects[object].polygon.size() > 2) {
            outline.addPolygon(QPolygonF(mObjects[object].polygon).translated(mMaskPos));
            outline.closeSubpath();
        } else {
            outline.addRect(region.rect.translated(mMaskPos));
        }
        const AutoMosaicCoverFloor floor =
            object >= 0 ? AutoMosaicCoverFloor::forObject(mObjects[object].kind, mObjects[object].rect)
                        : AutoMosaicCoverFloor();
        const QBrush brush =
            AutoMosaicRegionBrush::render(defaults, this, outline.boundingRect(), floor, &regionSource());
        painter->setBrush(MosaicBrush::toItemCoordinates(brush, scenePos()));
        painter->drawPath(mapFromScene(outline));
    }
    painter->restore();
}

EditItem* EditItemAutoMosaic::createRegionItem(const AutoMosaicRegion& region, int object)
{
    TrigerGraphicEditManage* owner = manage();
    const QRectF sceneRect = region.rect.translated(mMaskPos);
    EditItem* item = nullptr;
    if (object >= 0) {
        QPolygonF outline(mObjects[object].polygon);
        outline.translate(mMaskPos);
        QPainterPath path;
        path.addPolygon(outline);
        path.closeSubpath();
        auto* pathItem = new EditItemPathAutoMosaic(path.boundingRect().topLeft(), owner);
        pathItem->setOutline(path);
        item = pathItem;
    } else {
        auto* rectItem = new EditItemRectAutoMosaic(sceneRect.topLeft(), owner);
        rectItem->setSelectionRect(rectItem->mapRectFromScene(sceneRect));
        rectItem->takeChanges();
        rectItem->applyParams(false, {});
        rectItem->endDragging();
        item = rectItem;
    }
    QGraphicsItem* graphics = item->asGraphicsItem();
    graphics->setParentItem(this);
    graphics->setAcceptedMouseButtons(Qt::NoButton);
    graphics->setAcceptHoverEvents(false);
    graphics->setFlag(ItemIsFocusable, false);
    graphics->setFlag(ItemIsSelectable, false);
    graphics->setFlag(ItemIsMovable, false);
    item->setEditEnabled(false);
    return item;
}

void EditItemAutoMosaic::normalizeRegions()
{
    if (mMaskGeometry.isEmpty()) {
        return;
    }
    QVector<AutoMosaicRegion> kept;
    for (const AutoMosaicRegion& region : mRegions) {
        QRectF r = clippedToMask(region.rect);
        if (r.isEmpty()) {
            r = clippedToMask(region.rect.translated(-mMaskPos));
        }
        if (!r.isEmpty()) {
            kept.append({r, region.masked, nullptr});
        }
    }
    mRegions = kept;
}

// --- the object selector -----------------------------------------------------------------

void EditItemAutoMosaic::removeObjectSelector()
{
    removeOwnedItem(mSelector);
}

void EditItemAutoMosaic::removeScanAnimation()
{
    removeOwnedItem(mScanAnimation);
}

void EditItemAutoMosaic::createObjectSelector(bool show, bool animate)
{
    removeObjectSelector();
    if (mObjects.isEmpty() || mMaskGeometry.isEmpty() || !scene()) {
        return;
    }
    mSelectorSource = QPixmap(std::max(1, int(std::lround(mMaskGeometry.width()))),
                              std::max(1, int(std::lround(mMaskGeometry.height()))));
    mSelectorSource.fill(Qt::transparent);
    JuxMosaicObjDetGraphicItem::Params params;
    params.source = &mSelectorSource;
    params.rect = mMaskGeometry;
    auto* canvas = qobject_cast<TrigerGraphicScene*>(scene());
    params.scale =
        canvas ? canvas->pixelRatioAt(mMaskPos + mMaskGeometry.center()) : getPixelRatio(QCursor::pos());
    params.message = QCoreApplication::translate("EditItemAutoMosaic", "Click to add/remove mosaic");
    params.scanIntervalMs = 1000;
    params.selectSame = MarkAutoMosaicConfig::instance().syncEnabled ? 1 : 0;
    params.isCovered = [this](const QVector<QRectF>& rects) { return isRectMasked(rects); };
    params.setMosaic = [this](const QVector<QRectF>& rects, bool masked) { setRectsMasked(rects, masked); };
    params.objectsChanged = [this](const QVector<CachedObject>& objects) { onObjectsChanging(objects); };
    params.editFinished = [this]() { onObjectEditFinished(); };
    params.editStarted = [this](int index) { onObjectEditStarted(index); };
    params.blankDoubleClicked = [this]() { confirmCopyAndCloseOnBlankDoubleClick(); };
    params.useCachedObjects = true;
    params.cachedObjects = mObjects;
    params.startDone = !animate;
    const char* const tokens[8] = {"success/success-soft",
                                   "success/success-soft-foreground",
                                   "danger/danger-soft",
                                   "danger/danger",
                                   "accent/accent-soft",
                                   "accent/accent",
                                   "backdrop",
                                   "#FFFFFF"};
    for (int i = 0; i < 8; ++i) {
        const QColor color = AutoMosaicTheme::themeColor(QString::fromLatin1(tokens[i]));
        if (color.isValid()) {
            params.colors[i] = color;
        }
    }
    params.penWidth = 1.0;
    params.badgeCornerRatio = 0.9;
    params.badgeMaxWidth = 303.0;
    params.badgeMaxHeight = 55.0;
    params.badgeFontPixelSize = 16.0;
    mSelector = std::make_unique<JuxMosaicObjDetGraphicItem>(params);
    mSelector->setPos(mMaskPos);
    mSelector->setZValue(kSelectorZ);
    mSelector->setVisible(false);
    mSelector->setAcceptHoverEvents(false);
    mSelector->setAcceptedMouseButtons(Qt::NoButton);
    mSelector->setFlag(ItemIsSelectable, false);
    mSelector->setFlag(ItemIsMovable, false);
    scene()->addItem(mSelector.get());
    if (show) {
        showObjectSelector(animate);
    }
}

void EditItemAutoMosaic::showObjectSelector(bool animate)
{
    if (!mSelector) {
        return;
    }
    mSelector->setVisible(true);
    mSelector->setAcceptHoverEvents(true);
    mSelector->setAcceptedMouseButtons(Qt::LeftButton);
    if (animate) {
        mSelector->startScan();
    } else {
        mSelector->finishScan();
    }
}

void EditItemAutoMosaic::showFinishedSelector()
{
    showObjectSelector(false);
}

void EditItemAutoMosaic::hideObjectSelector()
{
    if (!mSelector) {
        return;
    }
    mSelector->setVisible(false);
    mSelector->setAcceptHoverEvents(false);
    mSelector->setAcceptedMouseButtons(Qt::NoButton);
}

bool EditItemAutoMosaic::isObjectSelectorVisible() const
{
    return mSelector && mSelector->isVisible();
}

void EditItemAutoMosaic::setSyncEnabled(bool on)
{
    if (mSelector) {
        mSelector->setSelectSame(on ? 1 : 0);
    }
}

// --- showing and results -----------------------------------------------------------------

bool EditItemAutoMosaic::isMaskCurrent() const
{
    const QRectF area = detectionArea();
    if (area.isEmpty() || mMaskGeometry.isEmpty()) {
        return false;
    }
    return std::abs(mMaskPos.x() - area.left()) <= 0.5 && std::abs(mMaskPos.y() - area.top()) <= 0.5 &&
           std::abs(mMaskGeometry.width() - area.width()) <= 0.5 &&
           std::abs(mMaskGeometry.height() - area.height()) <= 0.5;
}

void EditItemAutoMosaic::showOrDetect()
{
    if (!mObjects.isEmpty() && !mMaskGeometry.isEmpty()) {
        mDetectionCompleted = true;
    }
    if (mDetectionCompleted && !mObjects.isEmpty() && isMaskCurrent()) {
        if (!mSelector) {
            createObjectSelector(false, false);
        }
        showObjectSelector(false);
        return;
    }
    if (!mDetecting) {
        startDetection();
    }
}

void EditItemAutoMosaic::applyDetectedObjects(const QVector<CachedObject>& objects,
                                              const QRectF& maskGeometry, QPointF maskPos)
{
    prepareGeometryChange();
    deleteRegionItems();
    const QRectF bounds(QPointF(0, 0), maskGeometry.size());
    mObjects.clear();
    for (const CachedObject& object : objects) {
        const QRectF r = object.rect.intersected(bounds);
        if (r.isEmpty()) {
            continue;
        }
        CachedObject copy = object;
        copy.rect = r;
        mObjects.append(copy);
    }
    mMaskGeometry = maskGeometry;
    mMaskPos = maskPos;
    mDetectionCompleted = true;
    mDetecting = false;
    mRegions.clear();
    for (const CachedObject& object : mObjects) {
        mRegions.append({object.rect, false, nullptr});
    }
    const QVector<AutoMosaicRegion> before = mRegions;
    if (GlobalSettings::instance().mark.autoProcessPrivacyMosaic) {
        for (int i = 0; i < mObjects.size(); ++i) {
            mRegions[i].masked = isPrivateObjDetKind(mObjects[i].kind);
        }
    }
    if (!commitFirstResult(before) && !sameState(mCommittedRegions, mRegions)) {
        mCommittedRegions = withoutItems(mRegions);
    }
    syncRegionItems(false);
    update();
    createObjectSelector(true, true);
    removeScanAnimation();
    qInfo() << "[EditItemAutoMosaic::applyDetectedObjects] objects:" << mObjects.size()
            << "masked:" << std::count_if(mRegions.begin(), mRegions.end(), [](const AutoMosaicRegion& r) {
                   return r.masked;
               });
}

// --- undo ------------------------------------------------------------------------------------

void EditItemAutoMosaic::markStateChanged()
{
    // Always a new value: an equal one would be no change, and the step would go unrecorded.
    const qint64 last = getParam(kMarkerKey, qint64(0)).toLongLong();
    setParam(kMarkerKey, std::max(QDateTime::currentMSecsSinceEpoch(), last + 1));
}

bool EditItemAutoMosaic::undoKnowsItem() const
{
    TrigerGraphicEditManage* owner = manage();
    return owner && owner->unredo() && owner->unredo()->hasItem(const_cast<EditItemAutoMosaic*>(this));
}

void EditItemAutoMosaic::commitOneChange()
{
    if (!mDetectionCompleted || !undoKnowsItem()) {
        mCommittedRegions = withoutItems(mRegions);
        return;
    }
    TrigerEditItemUnredo* unredo = manage()->unredo();
    unredo->beginGroup();
    unredo->commitEditChange(this);
    unredo->endGroup();
}

void EditItemAutoMosaic::armFirstResultUndo()
{
    mFirstResultArmed = true;
    if (mDetectionCompleted) {
        QVector<AutoMosaicRegion> before = withoutItems(mRegions);
        for (AutoMosaicRegion& region : before) {
            region.masked = false;
        }
        commitFirstResult(before);
    }
}

bool EditItemAutoMosaic::commitFirstResult(const QVector<AutoMosaicRegion>& before)
{
    if (!mFirstResultArmed) {
        return false;
    }
    mFirstResultArmed = false;
    const bool anyMasked = std::any_of(mRegions.begin(), mRegions.end(),
                                       [](const AutoMosaicRegion& region) { return region.masked; });
    if (!anyMasked) {
        mCommittedRegions = withoutItems(mRegions);
        return false;
    }
    if (undoKnowsItem()) {
        if (!before.isEmpty()) {
            mCommittedRegions = withoutItems(before);
        }
        markStateChanged();
        manage()->unredo()->commitEditChange(this);
        return true;
    }
    mCommittedRegions = withoutItems(mRegions);
    return false;
}

QMap<QString, QVariant> EditItemAutoMosaic::takeChanges()
{
    EditItem::takeChanges();
    QMap<QString, QVariant> delta;
    delta.insert(kStateKey, AutoMosaicState::writeRegions(mCommittedRegions));
    if (mObjectsChanged) {
        delta.insert(kObjectsKey, AutoMosaicState::writeObjects(mObjectsBeforeEdit));
        mObjectsBeforeEdit.clear();
        mObjectsChanged = false;
    }
    mCommittedRegions = withoutItems(mRegions);
    return delta;
}

QMap<QString, QVariant> EditItemAutoMosaic::restoreParams(const QMap<QString, QVariant>& params)
{
    QMap<QString, QVariant> swapped;
    swapped.insert(kStateKey, AutoMosaicState::writeRegions(mCommittedRegions));
    if (params.contains(kObjectsKey)) {
        swapped.insert(kObjectsKey, AutoMosaicState::writeObjects(mObjects));
        mObjects = AutoMosaicState::readObjects(params.value(kObjectsKey).toByteArray());
    }
    prepareGeometryChange();
    deleteRegionItems();
    mRegions = AutoMosaicState::readRegions(params.value(kStateKey).toByteArray());
    normalizeRegions();
    mCommittedRegions = withoutItems(mRegions);
    syncRegionItems(false);
    update();
    createObjectSelector(mDetectionCompleted, false);
    onBackgroundChanged();
    if (mDetectionCompleted && mSelector) {
        showFinishedSelector();
    }
    return swapped;
}

// --- saving --------------------------------------------------------------------------------

const QMap<QString, QVariant>& EditItemAutoMosaic::dumpSaveParams()
{
    setParam(kPosKey, QPointF(0, 0), true);
    setParam(kStateKey, AutoMosaicState::writeRegions(mRegions), true);
    setParam(kObjectsKey, AutoMosaicState::writeObjects(mObjects), true);
    setParam(kMaskGeometryKey, mMaskGeometry, true);
    setParam(kMaskPosKey, mMaskPos, true);
    setParam(kCompletedKey, mDetectionCompleted, true);
    return EditItem::dumpSaveParams();
}

void EditItemAutoMosaic::loadSaveParams(const QMap<QString, QVariant>& params)
{
    EditItem::loadSaveParams(params);
    setPos(0, 0);
    setParam(kPosKey, QPointF(0, 0), true);
    prepareGeometryChange();
    deleteRegionItems();
    mRegions = AutoMosaicState::readRegions(params.value(kStateKey).toByteArray());
    mObjects = AutoMosaicState::readObjects(params.value(kObjectsKey).toByteArray());
    const QRectF geometry = params.value(kMaskGeometryKey).toRectF();
    mMaskGeometry = geometry.isValid() ? geometry : QRectF();
    const QPointF pos = params.value(kMaskPosKey, QPointF(0, 0)).toPointF();
    mMaskPos = (std::isfinite(pos.x()) && std::isfinite(pos.y())) ? pos : QPointF(0, 0);
    mDetectionCompleted = params.value(kCompletedKey, false).toBool();
    mDetecting = false;
    mSearchReceiver.reset();
    normalizeRegions();
    mCommittedRegions = withoutItems(mRegions);
    syncRegionItems(false);
    if (!mObjects.isEmpty() && !mMaskGeometry.isEmpty()) {
        mDetectionCompleted = true;
        createObjectSelector(false, false);
    }
    update();
}

// --- the edit manager's calls ----------------------------------------------------------------

void EditItemAutoMosaic::onSelected()
{
    if (!mObjects.isEmpty() && !mMaskGeometry.isEmpty()) {
        mDetectionCompleted = true;
    }
    if (!mDetectionCompleted) {
        return;
    }
    if (!mSelector) {
        createObjectSelector(false, false);
    }
    showFinishedSelector();
}

void EditItemAutoMosaic::refreshSource()
{
    syncRegionItems(false);
    update();
}

void EditItemAutoMosaic::onBackgroundChanged()
{
    if (mSelector) {
        mSelector->setZValue(kSelectorZ);
    }
    syncRegionItems(false);
    update();
}

void EditItemAutoMosaic::initParams()
{
    if (mSelector && mSelector->isVisible()) {
        mSelector->finishScan();
    }
    syncRegionItems(false);
    update();
}

void EditItemAutoMosaic::saveParamsToConfig()
{
    MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    if (config.mosaicMode != 0 && config.mosaicMode != 1) {
        MarkConfigBase::setIfDifferent(config.key("MosaicMode"), config.mosaicMode, 0);
    }
}
