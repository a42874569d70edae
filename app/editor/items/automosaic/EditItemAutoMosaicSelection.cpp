// The object selector's callbacks of the auto mosaic item: masking, edge drags, copy and close.
#include "editor/items/automosaic/EditItemAutoMosaic.h"

#include "editor/EditItemCustomShape.h"
#include "editor/ShotCanvas.h"
#include "editor/TrigerGraphicEditManage.h"
#include "notification/JuxMsgBox.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsView>
#include <QPointer>

namespace AutoMosaicSelectionDetail {

const char* const kCopyCloseNoAsk = "AutoMosaic.CopyCloseNoAsk";
constexpr int kShotActionCopy = 1;

// The texts' context, where lupdate can see it.
struct AutoMosaicTexts
{
    Q_DECLARE_TR_FUNCTIONS(EditItemAutoMosaic)
};

} // namespace AutoMosaicSelectionDetail

using namespace AutoMosaicSelectionDetail;

bool EditItemAutoMosaic::isRectMasked(const QVector<QRectF>& rects) const
{
    for (const QRectF& rect : rects) {
        const QRectF r = clippedToMask(rect);
        if (r.isEmpty()) {
            continue;
        }
        for (const AutoMosaicRegion& region : mRegions) {
            if (region.masked && AutoMosaicState::rectsMatch(region.rect, r)) {
                return true;
            }
        }
    }
    return false;
}

void EditItemAutoMosaic::setRectsMasked(const QVector<QRectF>& rects, bool masked)
{
    prepareGeometryChange();
    if (rects.isEmpty()) {
        return;
    }
    bool changed = false;
    for (const QRectF& rect : rects) {
        const QRectF r = clippedToMask(rect);
        if (r.isEmpty()) {
            continue;
        }
        auto match = std::find_if(mRegions.begin(), mRegions.end(), [&r](const AutoMosaicRegion& region) {
            return AutoMosaicState::rectsMatch(region.rect, r);
        });
        if (match != mRegions.end()) {
            changed = changed || match->masked != masked;
            match->masked = masked;
        } else {
            mRegions.append({r, masked, nullptr});
            changed = true;
        }
    }
    if (!changed) {
        return;
    }
    syncRegionItems(false);
    markStateChanged();
    update();
    commitOneChange();
}

void EditItemAutoMosaic::onObjectEditStarted(int index)
{
    mEditingIndex = index;
    if (index >= 0 && index < mRegions.size() && mRegions[index].item) {
        mRegions[index].item->asGraphicsItem()->hide();
    }
}

void EditItemAutoMosaic::onObjectsChanging(const QVector<CachedObject>& objects)
{
    if (objects.size() != mObjects.size()) {
        return;
    }
    for (int i = 0; i < objects.size(); ++i) {
        if (AutoMosaicState::rectsMatch(objects[i].rect, mObjects[i].rect)) {
            continue;
        }
        if (!mObjectsChanged) {
            mObjectsBeforeEdit = mObjects;
            mObjectsChanged = true;
        }
        mEditingIndex = i;
        if (i < mRegions.size() && mRegions[i].item) {
            mRegions[i].item->asGraphicsItem()->hide();
        }
        break;
    }
    prepareGeometryChange();
    mObjects = objects;
    for (int i = 0; i < std::min(mRegions.size(), objects.size()); ++i) {
        mRegions[i].rect = objects[i].rect;
        if (auto* shape = dynamic_cast<EditItemCustomShape*>(mRegions[i].item)) {
            shape->setSelectionRect(shape->mapRectFromScene(objects[i].rect.translated(mMaskPos)));
        }
    }
    markStateChanged();
    syncRegionItems(true);
    update();
}

void EditItemAutoMosaic::onObjectEditFinished()
{
    if (mEditingIndex >= 0 && mEditingIndex < mRegions.size() && mRegions[mEditingIndex].item) {
        EditItem* item = mRegions[mEditingIndex].item;
        if (auto* shape = dynamic_cast<EditItemCustomShape*>(item)) {
            shape->setSelectionRect(
                shape->mapRectFromScene(mRegions[mEditingIndex].rect.translated(mMaskPos)));
        }
        item->asGraphicsItem()->show();
        item->initParams();
    }
    syncRegionItems(false);
    if (mDetectionCompleted && undoKnowsItem()) {
        commitOneChange();
    }
    mObjectsBeforeEdit.clear();
    mObjectsChanged = false;
    mEditingIndex = -1;
    update();
}

void EditItemAutoMosaic::confirmCopyAndCloseOnBlankDoubleClick()
{
    TrigerGraphicEditManage* owner = manage();
    QGraphicsView* ownerView = owner ? owner->view() : nullptr;
    ShotCanvas* shot = dynamic_cast<ShotCanvas*>(ownerView);
    QPointer<QGraphicsView> view = shot ? ownerView : nullptr;
    if (!view) {
        qWarning() << "[EditItemAutoMosaic::confirmCopyAndCloseOnBlankDoubleClick] ScreenShotView is null";
        return;
    }
    if (!LocalStorage.get(QLatin1String(kCopyCloseNoAsk), false).toBool()) {
        QPointer<JuxMsgBox> box = new JuxMsgBox(view->window());
        box->setTitle(AutoMosaicTexts::tr("Copy and close"));
        box->setMessage(AutoMosaicTexts::tr("Do you want to copy the current screenshot and close it?"));
        box->setNotAskAgainVisible(true);
        box->setNotAskAgainText(AutoMosaicTexts::tr("Don't ask again"));
        box->setButton(JuxMsgBox::ButtonConfirm, AutoMosaicTexts::tr("Confirm"), JuxMsgBox::ButtonColorMain);
        box->setButton(JuxMsgBox::ButtonCancel, AutoMosaicTexts::tr("Cancel"), JuxMsgBox::ButtonColorNone);
        box->setDefaultButton(JuxMsgBox::ButtonCancel);
        const int result = box->exec();
        if (!box) {
            qWarning()
                << "[EditItemAutoMosaic::confirmCopyAndCloseOnBlankDoubleClick] box closed with its window";
            return;
        }
        const bool notAskAgain = box->isNotAskAgain();
        box->deleteLater();
        if (result != JuxMsgBox::ButtonConfirm) {
            return;
        }
        if (notAskAgain) {
            LocalStorage.set(QLatin1String(kCopyCloseNoAsk), true);
            LocalStorage.save();
        }
    }
    // The box ran a nested loop: the screenshot may be gone.
    if (view) {
        shot->runAction(kShotActionCopy);
    }
}
