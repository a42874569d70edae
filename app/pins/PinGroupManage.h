#pragma once

#include <QColor>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ConfStorage;
class ConfValue;
class PinGroup;
class QAction;
class QObject;

// The pin groups, kept by the configuration store as dynamic entries "PinGroup.<id>", and the
// current group ("PinGroup.Config.CurrentID"). There is always a current group once restored:
// when it goes away by any road, the default group takes its place.
class PinGroupManage
{
public:
    // Registers the group class, the default group's preset and the current-id key with the
    // store (the process-wide one when null); before the configuration file is loaded.
    explicit PinGroupManage(ConfStorage* store = nullptr);
    ~PinGroupManage();

    void onCreateByConfStore(const QString& key, const QJsonValue& value);
    void onRemoveByConfStore(const QString& key);
    void onGroupConfChanged(const QString& key, const ConfValue* value);
    void onCurrentIdChanged();
    void restoreCurrentGroup();

    const std::vector<PinGroup*>& groups() const { return mGroupPointers; }
    PinGroup* currentGroup() const { return mCurrent; }
    QString currentGroupId() const;
    QString defaultGroupId() const { return QStringLiteral("default"); }
    QString currentIdKey() const { return QStringLiteral("PinGroup.Config.CurrentID"); }
    QStringList groupIds() const;
    PinGroup* findGroup(const QString& id) const;
    PinGroup* findGroupByName(const QString& name) const;
    QColor currentGroupColor();
    ConfStorage* store() const { return mStore; }
    // One action per group for menus: "name<TAB>  on/total", property "PinGroupID"; the current
    // group is marked by its selected colour dot, or checked when it has no colour.
    void createGroupActions(QList<QAction*>& out, QObject* parent);
    static QString groupActionText(const PinGroup* group);
    // New positions from a list of ids; groups missing from the list go last.
    void setGroupOrder(const QStringList& ids);
    // Makes a new group in the store (the create callback adds it last); its id.
    QString createGroup(const QString& name, const QColor& color);

private:
    void sortGroups();

    ConfStorage* mStore;
    std::vector<std::unique_ptr<PinGroup>> mGroups;
    std::vector<PinGroup*> mGroupPointers;
    QString mCurrentId = QStringLiteral("default");
    PinGroup* mCurrent = nullptr;
    QColor mCurrentColor = QColor(51, 136, 255);
};
