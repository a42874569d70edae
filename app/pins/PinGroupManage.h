#pragma once

#include <QColor>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ConfStorage;
class ConfValue;
class PinGroup;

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

private:
    void sortGroups();

    ConfStorage* mStore;
    std::vector<std::unique_ptr<PinGroup>> mGroups;
    std::vector<PinGroup*> mGroupPointers;
    QString mCurrentId = QStringLiteral("default");
    PinGroup* mCurrent = nullptr;
    QColor mCurrentColor = QColor(51, 136, 255);
};
