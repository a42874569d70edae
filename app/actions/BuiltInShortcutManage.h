#pragma once

#include "actions/BuiltInShortcutItem.h"

#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

#include <memory>
#include <vector>

class BuiltInShortcutTarget;
class QKeyEvent;
struct ScriptPreset;

// The registry of in-window shortcuts of the screenshot view, pin windows and the
// long-screenshot window; each item's key is a setting of its own. GUI thread only.
class BuiltInShortcutManage
{
public:
    static const QString kScopeScreenShot;
    static const QString kScopePinWindow;
    static const QString kScopeLongShot;

    static BuiltInShortcutManage* instance();
    static void release();

    // The preset tables of the three scopes, ended by a null title.
    static const ScriptPreset* shotPresets();
    static const ScriptPreset* pinPresets();
    static const ScriptPreset* longShotPresets();

    void addShotItem(int id, const char* title, const QKeySequence& defaultKey, bool swallowAutoRepeat = false);
    void addPinItem(int id, const char* title, const QKeySequence& defaultKey);
    void addShotAndPinItem(int id, const char* title, const QKeySequence& defaultKey);
    void addLongShotItem(int id, const char* title, const QKeySequence& defaultKey);
    void addPinClassItem(const QString& className, int id, const QKeySequence& defaultKey, const char* name,
                         const char* script);

    BuiltInShortcutItem* findItem(int id, const QString& className = QString()) const;
    QKeySequence getShortcut(int id, const QString& className = QString()) const;
    QString getShortcutText(int id, const QString& className = QString()) const;
    QList<BuiltInShortcutItem*> getClassItems(const QString& className) const;
    QList<BuiltInShortcutItem*> commonItems() const { return mCommon; }
    QStringList classNames() const { return mClassOrder; }
    QList<BuiltInShortcutItem*> getShotAndPinItems() const;
    QList<BuiltInShortcutItem*> getShotItems() const;
    QList<BuiltInShortcutItem*> getPinItems() const;
    QList<BuiltInShortcutItem*> getLongShotItems() const;
    QList<QPair<QString, BuiltInShortcutItem*>> findConflicts(const QKeySequence& key, const QStringList& scopes,
                                                            const QString& className) const;
    void restoreAllDefault();
    // Reads the shortcut file of older versions; false when there is none or it can't be read.
    bool loadConfig();

    // --- dispatch -------------------------------------------------------------------------
    bool onScreenShotShortCut(const QKeySequence& key, BuiltInShortcutTarget* view, bool onPress);
    bool onPinWindowShortCut(const QKeySequence& key, BuiltInShortcutTarget* window, bool onPress);
    bool onLongShotShortCut(const QKeySequence& key, BuiltInShortcutTarget* widget, bool onPress);
    BuiltInShortcutItem* findScopeItem(const QString& scope, const QKeySequence& key, bool onPress) const;
    BuiltInShortcutItem* findPinWindowItem(BuiltInShortcutTarget* window, const QKeySequence& key,
                                           bool onPress) const;
    bool matchesKeyPress(const QString& scope, QKeyEvent* event, bool onPress) const;

private:
    BuiltInShortcutManage();
    void registerDefaults();
    BuiltInShortcutItem* createItem(int id, const QKeySequence& defaultKey, const QString& name,
                                    const QString& className);
    void add(BuiltInShortcutItem* item);
    QList<QKeySequence> keyForms(const QKeySequence& key) const;

    std::vector<std::unique_ptr<BuiltInShortcutItem>> mItems;
    QList<BuiltInShortcutItem*> mCommon;
    QMap<QString, QList<BuiltInShortcutItem*>> mPinClassShortcutListMap;
    QStringList mClassOrder;
};
