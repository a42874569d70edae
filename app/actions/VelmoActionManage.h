#pragma once

#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class ConfStorage;
class QAction;
class QMenu;
class VelmoAction;
using VelmoActionPtr = VelmoAction*;

// Owner of every user action: the system presets, the actions the configuration store creates
// under "Action.", their tray entries, the switch that turns all hotkeys on or off and the
// programs in front of which no hotkey is taken.
class VelmoActionManage : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFirstCustomIndex = 1000;

    static VelmoActionManage* instance();
    static void release();
    static bool exists();
    // The store the next instance() works with; null means the process-wide store.
    static void useStore(ConfStorage* store);
    ConfStorage* store() const { return mStore; }

    // The global hotkey switch (true: hotkeys on). On by default; restored from the local key
    // store's "globalShortcutEnable" on the first instance().
    static bool globalShortcutEnabled();
    static void setGlobalShortcutEnabled(bool enabled);

    void onCreateByConfStore(const QString& key, const QJsonValue& value);
    void onRemoveByConfStore(const QString& key);

    std::vector<VelmoActionPtr> getActions() const { return mActions; }
    bool hasPendingApply() const;
    QStringList getConflictActionTitles() const;
    void setTrayMenu(QMenu* menu);
    void restoreDefaultConf();
    void retranslateActions();
    void applyGlobalShortcutEnable();
    bool loadConf();
    int nextIndex() const { return mNextIndex; }
    QString globalIgnoreList() const { return mGlobalIgnoreList; }
    // Type and script of every action by its setting key, to compare before and after an import
    // or sync; actions whose script is new or changed since `before` wait for confirmation.
    QMap<QString, QString> actionScripts() const;
    void holdChangedScripts(const QMap<QString, QString>& before);

signals:
    void sigConfigEnableChanged();
    void sigNewActionAdded(VelmoActionPtr action);

private:
    VelmoActionManage();
    ~VelmoActionManage() override;

    void addSystemAction(const char* title, const char* keyText, bool showOnTray);
    void assignIndex(QJsonObject* record);

    ConfStorage* mStore = nullptr;
    int mNextIndex = 0;
    std::vector<VelmoActionPtr> mActions;
    QMenu* mTrayMenu = nullptr;
    QAction* mTraySeparator = nullptr;
    QString mGlobalIgnoreList;
};
