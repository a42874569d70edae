// PinWindowRoute: the pin groups (switching, moving pins between them, removing one, their
// counts and the switcher).
#include "pins/PinWindowRoute.h"

#include "configuration/ConfStorage.h"
#include "pins/PinDatabaseBatch.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinGroup.h"
#include "pins/PinGroupManage.h"
#include "pins/PinWindow.h"
#include "pins/groups/PinGroupCreateDialog.h"
#include "pins/groups/PinGroupWindow.h"

#include <QAction>
#include <QDebug>
#include <QSqlQuery>

void PinWindowRoute::switchGroup(const QString& groupId)
{
    PinGroupManage* groups = groupManage();
    if (groupId == groups->currentGroupId()) {
        return;
    }
    if (!groups->findGroup(groupId)) {
        qWarning().noquote() << "[PinWindowRoute::switchGroup] switchGroup: " + groupId + " failed";
        return;
    }
    if (isAllPinsHidden()) {
        setAllPinsHidden(false, QList<PinWindow*>());
    }
    groups->store()->set(groups->currentIdKey(), groupId);
    PinDatabaseBatch batch;
    mClosingAll = true;
    for (PinWindow* pin : pins()) {
        pin->closePinNoMarkClose();
    }
    mClosingAll = false;
    loadOnScreenPins(false);
}

void PinWindowRoute::movePinToGroup(int recordId, const QString& groupId)
{
    for (PinWindow* pin : pins()) {
        if (pin->recordId() == recordId) {
            pin->closePinNoMarkClose();
        }
    }
    PinDatabaseManage::instance()->changePinToGroup(recordId, groupId);
    if (groupId == currentGroupId()) {
        loadOnScreenPins(false);
    }
}

void PinWindowRoute::movePinToNewGroup(int recordId)
{
    QString id;
    if (PinGroupCreateDialog::getNewGroup(nullptr, &id) == 1 && !id.isEmpty()) {
        movePinToGroup(recordId, id);
    }
}

void PinWindowRoute::destroyGroupPins(const QString& groupId)
{
    if (groupId == currentGroupId()) {
        mClosingAll = true;
        for (PinWindow* pin : pins()) {
            pin->destoryPinNoConfirm();
        }
        mClosingAll = false;
    }
    QList<PinDataItem> items = PinDatabaseManage::instance()->queryGroupPins(groupId);
    for (PinDataItem& item : items) {
        item.deleteItself();
    }
}

void PinWindowRoute::removeGroup(const QString& groupId, const QString& moveToId)
{
    PinGroupManage* groups = groupManage();
    PinGroup* group = groups->findGroup(groupId);
    if (!group) {
        qWarning().noquote() << "[PinWindowRoute::removeGroup] removeGroup: " + groupId + " not exist";
        return;
    }
    if (groupId == groups->defaultGroupId()) {
        // Every fallback leads to the default group; it stays.
        qWarning() << "[PinWindowRoute::removeGroup] the default group cannot be removed";
        return;
    }
    if (groupId == groups->currentGroupId()) {
        switchGroup(groups->defaultGroupId());
    }
    if (!moveToId.isEmpty()) {
        QString target = moveToId;
        if (target == groupId || !groups->findGroup(target)) {
            // The chosen group went away while the question was open: rows must not be left in
            // a group that no longer exists.
            qWarning() << "[PinWindowRoute::removeGroup] target group gone, moving to the default group";
            target = groups->defaultGroupId();
        }
        PinDatabaseManage::instance()->setGroupSwitch(target, groupId);
        if (target == currentGroupId()) {
            loadOnScreenPins(false);
        }
    } else {
        destroyGroupPins(groupId);
    }
    groups->store()->removeDynamicConf(group->confKey());
    // The store writes only on its timer, which removing a key does not start.
    groups->store()->saveToLocalConfFileLater();
}

void PinWindowRoute::updateGroupCounts()
{
    PinGroupManage* groups = groupManage();
    const bool open = PinDatabaseManage::exists();
    for (PinGroup* group : groups->groups()) {
        group->totalCount = 0;
        group->onScreenCount = 0;
        if (!open) {
            continue;
        }
        for (int onScreen = 0; onScreen < 2; ++onScreen) {
            QSqlQuery query = PinDatabaseManage::instance()->newQuery();
            query.prepare(onScreen ? QStringLiteral("SELECT COUNT(*) FROM PinItem WHERE \"group\" = :group AND "
                                                    "pinOnScreen = 1")
                                   : QStringLiteral("SELECT COUNT(*) FROM PinItem WHERE \"group\" = :group"));
            query.bindValue(QStringLiteral(":group"), group->id());
            const int value = query.exec() && query.next() ? query.value(0).toInt() : 0;
            (onScreen ? group->onScreenCount : group->totalCount) = value;
        }
    }
}

void PinWindowRoute::onSwitchGroupByAction(QAction* action)
{
    if (action) {
        switchGroup(action->property("PinGroupID").toString());
    }
}

void PinWindowRoute::onMovePinToGroupByAction(QAction* action)
{
    if (action) {
        movePinToGroup(action->property("PinID").toInt(), action->property("PinGroupID").toString());
    }
}

bool PinWindowRoute::showGroupSwitchWindow()
{
    if (!mGroupSwitchWindow) {
        auto* window = new PinGroupWindow(nullptr);
        mGroupSwitchWindow = window;
    }
    if (auto* window = qobject_cast<PinGroupWindow*>(mGroupSwitchWindow.data())) {
        window->selectNext();
    }
    return true;
}

QWidget* PinWindowRoute::groupSwitchWindow() const
{
    return mGroupSwitchWindow.data();
}
