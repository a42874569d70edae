#include "pins/PinGroupManage.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "pins/PinGroup.h"
#include "pins/PinWindowRoute.h"
#include "utils/ColorHelpers.h"

#include <QAction>

#include <QDebug>
#include <QJsonObject>

#include <algorithm>

PinGroupManage::PinGroupManage(ConfStorage* store) : mStore(store ? store : ConfStorage::instance())
{
    ConfStorage::DynamicConfClass groups;
    groups.keyPrefix = QStringLiteral("PinGroup.");
    groups.createFunc = [this](const QString& key, const QJsonValue& value) {
        onCreateByConfStore(key, value);
    };
    groups.removeFunc = [this](const QString& key) { onRemoveByConfStore(key); };
    groups.flags = ConfStorage::FlagSystemLocal;
    mStore->registerDynamicConfClass(groups);

    PinGroup defaultGroup(QStringLiteral("Default Group"));
    defaultGroup.json.insert(QStringLiteral("id"), defaultGroupId());
    defaultGroup.json.remove(QStringLiteral("color"));
    defaultGroup.setIndex(0);
    mStore->addDynamicConfPreset(defaultGroup.confKey(), defaultGroup.json);

    mStore->registerConf(currentIdKey(), &mCurrentId);
    mStore->setConfChangedCallback(currentIdKey(),
                                   [this](const QString&, const ConfValue*) { onCurrentIdChanged(); });
    mStore->setFlag(currentIdKey(), ConfStorage::FlagSystemLocal, true);
}

PinGroupManage::~PinGroupManage()
{
    // The store outlives the manager (tests, a restart of the pin route); left registered, it
    // would call into freed groups.
    mStore->unregisterDynamicConfClass(QStringLiteral("PinGroup."));
    mStore->unbindConf(currentIdKey());
}

void PinGroupManage::onCreateByConfStore(const QString& key, const QJsonValue& value)
{
    QJsonObject object;
    if (value.isObject()) {
        object = value.toObject();
    } else {
        qCritical() << "[PinGroupManage::onCreateByConfStore] PinGroupManage::onCreateByConfStore: jsonValue "
                       "is not object";
    }
    if (!object.contains(QStringLiteral("id"))) {
        qCritical()
            << "[PinGroupManage::onCreateByConfStore] PinGroupManage::onCreateByConfStore: id is not exist";
        return;
    }
    if (!object.contains(QStringLiteral("name"))) {
        qCritical()
            << "[PinGroupManage::onCreateByConfStore] PinGroupManage::onCreateByConfStore: name is not exist";
        return;
    }
    auto group = std::make_unique<PinGroup>(object);
    if (!object.contains(QStringLiteral("index"))) {
        group->setIndex(mGroups.empty() ? 0 : mGroups.back()->index() + 1);
    }
    PinGroup* raw = group.get();
    mGroups.push_back(std::move(group));
    sortGroups();
    mStore->registerConf(key, &raw->json);
    mStore->setConfChangedCallback(
        key, [this](const QString& k, const ConfValue* v) { onGroupConfChanged(k, v); });
}

void PinGroupManage::onRemoveByConfStore(const QString& key)
{
    const QString id = key.split(QLatin1Char('.')).last();
    auto it = std::find_if(mGroups.begin(), mGroups.end(), [&id](const auto& g) { return g->id() == id; });
    if (it == mGroups.end()) {
        return;
    }
    const bool wasCurrent = it->get() == mCurrent;
    mGroups.erase(it);
    sortGroups();
    if (wasCurrent) {
        // Whatever removed it, the current group never dangles.
        mCurrent = findGroup(defaultGroupId());
        mCurrentId = defaultGroupId();
        currentGroupColor();
    }
}

void PinGroupManage::onGroupConfChanged(const QString& key, const ConfValue* value)
{
    Q_UNUSED(value);
    // The entry is bound to the group's object, so the store has written it in place already.
    const QString id = key.mid(QStringLiteral("PinGroup.").size());
    PinGroup* group = findGroup(id);
    if (!group) {
        qCritical()
            << "[PinGroupManage::onGroupConfChanged] PinGroupManage::onCreateByConfStore: group not found:"
            << id;
        return;
    }
    if (group == mCurrent) {
        currentGroupColor();
    }
}

void PinGroupManage::onCurrentIdChanged()
{
    if (PinGroup* group = findGroup(mCurrentId)) {
        mCurrent = group;
        currentGroupColor();
    }
}

void PinGroupManage::restoreCurrentGroup()
{
    if (mCurrent) {
        return;
    }
    mCurrent = findGroup(mCurrentId);
    if (!mCurrent) {
        mCurrent = findGroup(defaultGroupId());
        mCurrentId = defaultGroupId();
    }
}

QString PinGroupManage::currentGroupId() const
{
    return mCurrent ? mCurrent->id() : QString();
}

QStringList PinGroupManage::groupIds() const
{
    QStringList ids;
    for (const auto& group : mGroups) {
        ids << group->id();
    }
    return ids;
}

PinGroup* PinGroupManage::findGroup(const QString& id) const
{
    for (const auto& group : mGroups) {
        if (group->id() == id) {
            return group.get();
        }
    }
    return nullptr;
}

PinGroup* PinGroupManage::findGroupByName(const QString& name) const
{
    for (const auto& group : mGroups) {
        if (group->name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

QColor PinGroupManage::currentGroupColor()
{
    const QColor own = mCurrent ? mCurrent->color() : QColor();
    mCurrentColor = own.isValid() ? own : GlobalSettings::instance().appearance.themeColor;
    return mCurrentColor;
}

void PinGroupManage::sortGroups()
{
    std::stable_sort(mGroups.begin(), mGroups.end(),
                     [](const auto& a, const auto& b) { return a->index() < b->index(); });
    mGroupPointers.clear();
    for (const auto& group : mGroups) {
        mGroupPointers.push_back(group.get());
    }
}

QString PinGroupManage::groupActionText(const PinGroup* group)
{
    const QString counts = QStringLiteral("%1/%2")
                               .arg(QString::number(group->onScreenCount).rightJustified(2, QLatin1Char(' ')),
                                    QString::number(group->totalCount).leftJustified(2, QLatin1Char(' ')));
    return QStringLiteral("%1\t  %2").arg(group->name(), counts);
}

void PinGroupManage::createGroupActions(QList<QAction*>& out, QObject* parent)
{
    PinWindowRoute::updateGroupCounts();
    for (PinGroup* group : mGroupPointers) {
        auto* action = new QAction(groupActionText(group), parent);
        action->setProperty("PinGroupID", group->id());
        const bool current = group == mCurrent;
        const QColor color = group->color();
        if (color.isValid()) {
            action->setIcon(ColorDotMenuIcon(color, current));
        } else if (current) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        out << action;
    }
}

void PinGroupManage::setGroupOrder(const QStringList& ids)
{
    const int missing = int(mGroupPointers.size());
    const std::vector<PinGroup*> groups = mGroupPointers;
    for (PinGroup* group : groups) {
        const int at = ids.indexOf(group->id());
        const int position = at < 0 ? missing : at;
        if (position != group->index()) {
            QJsonObject object = group->json;
            object.insert(QStringLiteral("index"), position);
            mStore->set(group->confKey(), object);
        }
    }
    sortGroups();
}

QString PinGroupManage::createGroup(const QString& name, const QColor& color)
{
    PinGroup group(name);
    // Two groups made within one millisecond would share the clock's id.
    while (findGroup(group.id())) {
        group.json.insert(QStringLiteral("id"), QString::number(group.id().toLongLong(nullptr, 16) + 1, 16));
    }
    group.setColor(color);
    mStore->createDynamicConf(group.confKey(), group.json, nullptr);
    // Creating a key does not start the store's save timer: without it a new group would be
    // written only at quit, and lost with a crash.
    mStore->saveToLocalConfFileLater();
    return findGroup(group.id()) ? group.id() : QString();
}
