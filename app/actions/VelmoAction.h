#pragma once

#include <QJsonObject>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QxtGlobalShortcut;

// One user action: a named script with an optional system-wide hotkey and a tray menu entry.
// Created and dropped only by VelmoActionManage; the record is the action's setting.
class VelmoAction : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTypeScript = 256;
    static constexpr int kTypeScriptFile = 257;
    static constexpr int kNoIndex = 9999999;
    static constexpr int kApplyDelayMs = 100;

    VelmoAction(const QJsonObject& record, QObject* parent);
    ~VelmoAction() override;

    // The configuration store writes new values straight into it.
    QJsonObject json;

    QString title() const;
    QKeySequence keySequence() const;
    int type() const;
    int index() const;
    bool isSystemAction() const;
    // The key the store holds the record under; "Action." + title unless the store named it.
    QString confKey() const;
    void setConfKey(const QString& key) { mConfKey = key; }
    bool isDisableShortcutsAction() const;
    QKeySequence currentShortcut() const;
    QxtGlobalShortcut* shortcut() const { return mShortcut; }
    QAction* menuAction() const { return mMenuAction; }

    void onTrigger();
    void onShortcutTriggered();
    void processPendingShortcutTriggers();
    void applyConf();
    void scheduleApplyConf();
    bool isApplyPending() const { return mApplyScheduled; }
    void retranslate();
    void markDeletedAndDeleteLater();

    // A script that arrived through import or sync waits for the user's confirmation before a
    // hotkey may run it.
    bool isScriptHeld() const { return mScriptHeld; }
    void setScriptHeld(bool held) { mScriptHeld = held; }
    // Asks the user whether the held script may run; tests replace it.
    static std::function<bool(const VelmoAction& action)> confirmHeldScript;

private:
    QxtGlobalShortcut* mShortcut = nullptr;
    QAction* mMenuAction = nullptr;
    bool mApplyScheduled = false;
    bool mDeleting = false;
    bool mProcessing = false;
    int mPendingCount = 0;
    bool mScriptHeld = false;
    QString mConfKey;
};
