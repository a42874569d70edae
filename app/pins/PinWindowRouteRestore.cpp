// PinWindowRoute: reopening the pins of the database (all at once, in turns, at start-up) and
// the closed-pin history.
#include "pins/PinWindowRoute.h"

#include "base/GlobalSettings.h"
#include "base/TurnQueue.h"
#include "configuration/ConfStorage.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowAnimation.h"
#include "utils/JuxLocalStorage.h"

#include <QDebug>

#include <exception>

namespace PinWindowRouteDetail {
const QString kLoadGuard = QStringLiteral("LoadOnScreenPinError");
} // namespace PinWindowRouteDetail

void PinWindowRoute::openPinFromDataItem(PinDataItem& item, bool fitToScreen)
{
    openPinFromDataItem(item, QVariant(), fitToScreen);
}

void PinWindowRoute::openPinFromDataItem(PinDataItem& item, const QVariant& prepared, bool fitToScreen,
                                         bool fadeIn, PinRestoreQueue::Later* later)
{
    const auto kind = mKindsByName.constFind(item.type());
    if (kind == mKindsByName.cend()) {
        return;
    }
    PinWindow* pin = prepared.isValid() && kind->fromPreparedDataItem
                         ? kind->fromPreparedDataItem(item, prepared)
                         : kind->fromDataItem(item);
    if (pin) {
        if (fitToScreen) {
            pin->autoFitToScreen(1.0);
        }
        if (!fadeIn && pin->animation()) {
            pin->animation()->skipFadeIn();
        }
        if (later) {
            *later = addPinShownLater(pin);
            return;
        }
        addPin(pin, false);
        return;
    }
    if (item.restoreKept()) {
        qWarning() << "[PinWindowRoute::openPinFromDataItem] pin files unreadable, kept in the history id="
                   << item.id();
        return;
    }
    item.deleteItself();
}

bool PinWindowRoute::beginReload(const QString& group, QList<PinDataItem>* items)
{
    if (LocalStorage.get(PinWindowRouteDetail::kLoadGuard, false).toBool()) {
        qWarning()
            << "[PinWindowRoute::beginReload] the last reload did not finish, pins left in the history";
        LocalStorage.remove(PinWindowRouteDetail::kLoadGuard);
        LocalStorage.save();
        PinDatabaseManage::instance()->setCloseAllPinWindow(group);
        return false;
    }
    try {
        *items = PinDatabaseManage::instance()->queryOnScreenPins(group);
    } catch (const std::exception& e) {
        qCritical() << "[PinWindowRoute::beginReload] reload failed:" << e.what();
        PinDatabaseManage::instance()->setCloseAllPinWindow(group);
        return false;
    } catch (...) {
        qCritical() << "[PinWindowRoute::beginReload] reload failed";
        PinDatabaseManage::instance()->setCloseAllPinWindow(group);
        return false;
    }
    // Stored before the first pin opens: a crash while reloading leaves it set for the next
    // start. Each store waits for the disk, so a start with no pin to reopen writes none.
    if (!items->isEmpty()) {
        LocalStorage.set(PinWindowRouteDetail::kLoadGuard, true);
        LocalStorage.save();
    }
    return true;
}

bool PinWindowRoute::reopenPin(const QString& group, PinDataItem& item, const QVariant& prepared,
                               bool fitToScreen, bool fadeIn, PinRestoreQueue::Later* later)
{
    for (PinWindow* pin : pins()) {
        if (pin->recordId() == item.id()) {
            return true;
        }
    }
    try {
        openPinFromDataItem(item, prepared, fitToScreen, fadeIn, later);
        return true;
    } catch (const std::exception& e) {
        qCritical() << "[PinWindowRoute::reopenPin] reload failed:" << e.what();
    } catch (...) {
        qCritical() << "[PinWindowRoute::reopenPin] reload failed";
    }
    PinDatabaseManage::instance()->setCloseAllPinWindow(group);
    return false;
}

void PinWindowRoute::endReload()
{
    if (LocalStorage.contains(PinWindowRouteDetail::kLoadGuard)) {
        LocalStorage.remove(PinWindowRouteDetail::kLoadGuard);
        LocalStorage.save();
    }
}

void PinWindowRoute::loadOnScreenPins(bool fitToScreen)
{
    stopRestore();
    const QString group = currentGroupId();
    QList<PinDataItem> items;
    if (!beginReload(group, &items)) {
        return;
    }
    for (PinDataItem& item : items) {
        if (!reopenPin(group, item, QVariant(), fitToScreen)) {
            return;
        }
    }
    endReload();
}

void PinWindowRoute::loadOnScreenPinsInTurns(bool fitToScreen)
{
    stopRestore();
    const QString group = currentGroupId();
    QList<PinDataItem> items;
    if (!beginReload(group, &items)) {
        return;
    }
    mRestore = new PinRestoreQueue(
        items,
        [this](const QString& type) -> const PinWindowKind* {
            const auto kind = mKindsByName.constFind(type);
            return kind == mKindsByName.cend() ? nullptr : &kind.value();
        },
        [this, group, fitToScreen](PinDataItem& item, const QVariant& prepared,
                                   PinRestoreQueue::Later* later) {
            // Pins of the last run come back as they were, without the fade-in of a new pin.
            return reopenPin(group, item, prepared, fitToScreen, false, later);
        },
        this);
    connect(mRestore, &PinRestoreQueue::sigFinished, this, [this](bool ok) {
        if (ok) {
            endReload();
        }
        mRestore->deleteLater();
        mRestore = nullptr;
        runAfterRestore();
    });
    mRestore->start();
}

void PinWindowRoute::stopRestore()
{
    if (!mRestore) {
        return;
    }
    // Not a crash: the pins not reopened yet stay on screen in their rows, for the next start.
    delete mRestore;
    mRestore = nullptr;
    endReload();
    runAfterRestore();
}

void PinWindowRoute::whenRestored(QObject* context, std::function<void()> then)
{
    if (!context || !then) {
        return;
    }
    if (!mRestore) {
        then();
        return;
    }
    mAfterRestore.append({QPointer<QObject>(context), std::move(then)});
}

void PinWindowRoute::runAfterRestore()
{
    // One a turn, and none while a new reload runs: two pieces of work back to back hold the
    // loop as long as both.
    if (mRestore || mAfterRestore.isEmpty()) {
        return;
    }
    const auto next = mAfterRestore.takeFirst();
    TurnQueue::post(this, [this, next] {
        if (next.first) {
            next.second();
        }
        runAfterRestore();
    });
}

void PinWindowRoute::restoreOnStartup()
{
    PinGroupManage* groups = groupManage();
    groups->restoreCurrentGroup();
    ConfStorage::instance()->setConfChangedCallback(
        QStringLiteral("Pin.MaxHistoryCount"), [](const QString&, const ConfValue*) {
            if (PinWindowRoute::exists()) {
                PinWindowRoute::instance()->removeExcessClosedPins();
            }
        });
    // Without a database there is nothing to restore; SQLite is loaded with the first pin.
    if (!PinDatabaseManage::storeExists()) {
        return;
    }
    PinDatabaseManage* db = PinDatabaseManage::instance();
    db->setGroupSwitch(groups->defaultGroupId(), QString());
    // Rows of groups that went with a reset configuration would never show again.
    db->moveRowsOfUnknownGroups(groups->defaultGroupId(), groups->groupIds());
    if (GlobalSettings::instance().pin.restoreUnclosedOnStartup) {
        // In turns, so that a command or input waiting at start is served between two pins.
        loadOnScreenPinsInTurns(true);
    } else {
        db->setCloseAllPinWindow(currentGroupId());
    }
}

bool PinWindowRoute::restoreLastClosedPin()
{
    PinDatabaseManage* db = PinDatabaseManage::instance();
    const QString group = currentGroupId();
    QList<PinDataItem> items = GlobalSettings::instance().pin.restorePinRange == 1
                                   ? db->queryLastCreatedPins(group)
                                   : db->queryLastClosedPins(group);
    for (PinDataItem& item : items) {
        openPinFromDataItem(item, false);
    }
    return !items.isEmpty();
}

bool PinWindowRoute::deletePages(const std::function<QList<PinDataItem>()>& page)
{
    bool any = false;
    QList<int> lastIds;
    for (;;) {
        QList<PinDataItem> items = page();
        if (items.isEmpty()) {
            return any;
        }
        QList<int> ids;
        for (const PinDataItem& item : items) {
            ids << item.id();
        }
        if (ids == lastIds) {
            qWarning() << "[PinWindowRoute::deletePages] rows could not be deleted, stopping";
            return any;
        }
        lastIds = ids;
        for (PinDataItem& item : items) {
            item.deleteItself();
        }
        any = true;
    }
}

bool PinWindowRoute::clearPinHistory()
{
    return deletePages([]() { return PinDatabaseManage::instance()->queryClosedPins(0, QString()); });
}

void PinWindowRoute::removeExcessClosedPins()
{
    const int keep = GlobalSettings::instance().pin.maxHistoryCount;
    const QString group = currentGroupId();
    deletePages([keep, group]() { return PinDatabaseManage::instance()->queryClosedPins(keep, group); });
}
