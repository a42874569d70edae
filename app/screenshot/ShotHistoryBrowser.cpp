#include "screenshot/ShotHistoryBrowser.h"

#include "editor/TrigerGraphicScene.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ShotEditHook.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "utils/QFPng.h"

#include <QBuffer>
#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QVariantMap>

ShotHistoryBrowser::Step ShotHistoryBrowser::stepIndex(int& index, int step, int count)
{
    if (step == 0) {
        return Step::Stay;
    }
    index += step;
    if (index >= 0) {
        index = 0;
        return Step::Live;
    }
    if (index < -count) {
        index = -count;
        return Step::Stay;
    }
    return Step::Load;
}

void ShotHistoryBrowser::stepShot(int step)
{
    // Nothing is newer than the live shot.
    const bool fromLive = mShotIndex == 0;
    if (step == 0 || (fromLive && step > 0)) {
        return;
    }
    // The shot on show keeps its marks: it goes into the history first, and the steps count from
    // its entry there.
    ShotEditHook* edit = mView->shotEdit();
    if (edit && edit->hasMarks() && recordShot()) {
        --mShotIndex;
    }
    switch (stepIndex(mShotIndex, step, ScreenshotHistory::instance().count())) {
    case Step::Live:
        mView->resetStatus();
        break;
    case Step::Load:
        loadShot();
        break;
    case Step::Stay:
        if (fromLive) {
            mShotIndex = 0;
        }
        break;
    }
}

void ShotHistoryBrowser::stepArea(int step)
{
    ShotRectHistory* history = ShotRectHistory::instance();
    const bool fromLive = mAreaIndex == 0;
    const QByteArray live = fromLive ? selectionBytes() : QByteArray();
    const Step to = stepIndex(mAreaIndex, step, history ? history->count() : 0);
    if (to == Step::Live && !fromLive) {
        // Back past the newest earlier area: the area drawn on.
        if (!mLiveArea.isEmpty() && !mView->restoreShotRect(mLiveArea)) {
            qWarning() << "[ShotHistoryBrowser::stepArea] Failed to bring back the area drawn on";
        }
        return;
    }
    if (to != Step::Load) {
        return;
    }
    if (fromLive) {
        mLiveArea = live;
    }
    if (!mView->restoreShotRect(history->at(mAreaIndex))) {
        qWarning() << "[ShotHistoryBrowser::stepArea] Failed to load screenshot area"
                   << "index:" << mAreaIndex;
    }
}

bool ShotHistoryBrowser::loadShot()
{
    ScreenShotBgLayer* layer = mView->bgLayer();
    const QVariantMap entry = ScreenshotHistory::instance().load(mShotIndex);
    if (entry.isEmpty() || !layer) {
        qCritical() << "[ShotHistoryBrowser::loadShot] loadFromHistory error";
        return false;
    }
    if (entry.contains(QStringLiteral("image"))) {
        auto* image =
            new QGraphicsPixmapItem(QFPngLoadPixmap(entry.value(QStringLiteral("image")).toByteArray(), 0));
        image->setPos(0, 0);
        layer->setHistoryItem(image);
    } else if (entry.contains(QStringLiteral("BgLayer"))) {
        if (mLiveScreens.isEmpty()) {
            mLiveScreens = layer->dump();
        }
        layer->load(entry.value(QStringLiteral("BgLayer")).toByteArray());
    } else {
        qCritical() << "[ShotHistoryBrowser::loadShot] loadFromHistory error";
        return false;
    }
    mView->graphicScene()->clearBackgroundPixmap();
    mMark = entry.value(QStringLiteral("mark")).toByteArray();
    mArea = entry.value(QStringLiteral("sect")).toByteArray();
    mView->setAfterSelectAction(0);
    mRecorded = false;
    if (!mView->restoreShotRect(mArea)) {
        qWarning() << "[ShotHistoryBrowser::loadShot] Failed to load screenshot area"
                   << "index:" << mShotIndex;
        return false;
    }
    // Restoring the area selected it, which runs the after-select action Edit; an editor bound
    // already takes the entry's annotations now, a new one when it is made.
    ShotEditHook* edit = mView->shotEdit();
    if (edit && !edit->loadFromHistory(mMark) && !mMark.isEmpty()) {
        qWarning() << "[ShotHistoryBrowser::loadShot] The annotations of the history entry are damaged";
    }
    // The entry's own undo history goes on from its area.
    mView->areaSteps().start();
    return true;
}

bool ShotHistoryBrowser::recordShot()
{
    ScreenShotBgLayer* layer = mView->bgLayer();
    if (!layer) {
        return false;
    }
    // Without an editor bound the shot has no annotations: "mark" stays empty.
    ShotEditHook* edit = mView->shotEdit();
    const QByteArray mark = edit ? edit->saveToHistory() : QByteArray();
    if (mRecorded && mark == mRecordedMark && selectionBytes() == mRecordedArea) {
        return false;
    }
    const QByteArray area = recordArea();
    if (!mRecorded && mShotIndex != 0 &&
        (mView->afterSelectAction() != 0 || (mark == mMark && area == mArea))) {
        return false;
    }
    QVariantMap entry;
    entry.insert(QStringLiteral("BgLayer"), layer->dump());
    entry.insert(QStringLiteral("mark"), mark);
    entry.insert(QStringLiteral("sect"), area);
    ScreenshotHistory& history = ScreenshotHistory::instance();
    // An action that keeps the overlay open wrote this shot's entry already; what was drawn or
    // moved since goes into that entry, not a second one.
    const bool added = !mRecorded || !history.replaceNewest(mRecordedName, entry);
    if (added) {
        history.add(entry);
    }
    mRecorded = true;
    mRecordedName = history.newestName();
    mRecordedMark = mark;
    mRecordedArea = area;
    return added;
}

void ShotHistoryBrowser::screensRetaken()
{
    mShotIndex = 0;
    mRecorded = false;
    mRecordedName.clear();
    mRecordedMark.clear();
    mRecordedArea.clear();
    mMark.clear();
    mArea.clear();
    dropLiveScreens(false);
}

QByteArray ShotHistoryBrowser::selectionBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    mView->selectItem()->saveSelection(&buffer);
    buffer.close();
    return bytes;
}

QByteArray ShotHistoryBrowser::recordArea()
{
    const QByteArray bytes = selectionBytes();
    if (ShotRectHistory* history = ShotRectHistory::instance()) {
        history->add(bytes);
    }
    return bytes;
}

void ShotHistoryBrowser::restoreLiveScreens()
{
    if (mView->bgLayer() && !mLiveScreens.isEmpty()) {
        mView->bgLayer()->load(mLiveScreens);
    }
}

void ShotHistoryBrowser::dropLiveScreens(bool release)
{
    mLiveScreens.clear();
    if (release) {
        mLiveScreens.squeeze();
    }
}

QRect GetHistoryShotRect(int step)
{
    ShotRectHistory* history = ShotRectHistory::instance();
    const int count = history ? history->count() : 0;
    if (step < -count || step >= 0) {
        return QRect();
    }
    const QRect r = TrigerGraphicRectSelectItem::readSelectionRect(history->at(step), nullptr);
    JuxScreenManager* manager = JuxScreenManager::instance();
    return manager ? r.translated(manager->wholeRect().topLeft()) : r;
}
