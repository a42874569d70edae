#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>

// One system-wide hotkey. The key is taken from other programs only while the hotkey is
// enabled (no reason holds it off) and no program of the ignore lists is in front; otherwise
// the key reaches the program in front as usual.
class QxtGlobalShortcut : public QObject
{
    Q_OBJECT

public:
    // Independent reasons to switch a hotkey off; it fires only while none holds it off.
    enum DisableReason
    {
        GlobalSwitch = 0,
        KeyCapture = 4,
        // A window that uses the same keys as its own shortcuts while it is open.
        WindowOwnsKeys = 5,
    };
    // What the settings pages show of a hotkey.
    enum ShortcutState
    {
        StateNone = 0,       // no key set
        StateDisabled = 1,   // a reason holds it off
        StateRegistered = 2, // set up (taken whenever no ignored program is in front)
        StateFailed = 3,     // another program holds the key
    };
    Q_ENUM(ShortcutState)

    explicit QxtGlobalShortcut(QObject* parent = nullptr);
    QxtGlobalShortcut(const QKeySequence& shortcut, bool enabled = true, QObject* parent = nullptr);
    ~QxtGlobalShortcut() override;

    QKeySequence shortcut() const;
    // Takes the key system-wide in place of the previous one; true on success. The empty
    // sequence gives the key back. The object keeps the new sequence also when it failed.
    bool setShortcut(const QKeySequence& shortcut);

    // false while a non-empty sequence could not be registered (another program holds it).
    bool isValid() const;
    bool isSetFailed() const;
    bool isEnabled() const;
    void setEnabled(DisableReason reason, bool enabled);

    void setIgnoreProgramList(const QString& list);
    QString ignoreProgramList() const;

    // Whether the key is taken from other programs right now.
    bool isRegistered() const { return m_registered; }

    ShortcutState state() const;
    // Tries to take the current key again, as after another program let it go; true on success.
    bool setShortcutAgain();

signals:
    void activated(QxtGlobalShortcut* self);
    void shortcutSeted(const QKeySequence& shortcut);
    void enabledChanged();
    void stateChanged(QxtGlobalShortcut::ShortcutState state);

private:
    friend class GlobalShortcutAppClass;

    bool wantsKey() const;
    // Takes or gives back the key as wantsKey() says; false when taking it failed.
    void updateRegistration();
    void release();
    // Emits stateChanged when state() differs from the last state told.
    void notifyState();

    QKeySequence m_shortcut;
    int m_key = 0;
    Qt::KeyboardModifiers m_modifiers;
    quint32 m_disabledBy = 0;
    QString m_ignoreList;
    bool m_registered = false;
    bool m_failed = false;
    ShortcutState m_toldState = StateNone;
};

// The process-wide side of the hotkeys: the global ignore list, the active program, and the
// dispatch of pressed keys to their hotkey objects.
class GlobalShortcutAppClass : public QObject
{
    Q_OBJECT

public:
    static GlobalShortcutAppClass* instance();

    void setGlobalIgnoreProgramList(const QString& list);
    QString globalIgnoreProgramList() const;

public slots:
    // Evaluates the ignore lists against the program in front again.
    void onCurrentProcessChanged();

private:
    friend class QxtGlobalShortcut;

    GlobalShortcutAppClass();

    bool isIgnoredNow(const QxtGlobalShortcut* shortcut) const;
    bool acquire(int key, Qt::KeyboardModifiers modifiers);
    void releaseKey(int key, Qt::KeyboardModifiers modifiers);
    void add(QxtGlobalShortcut* shortcut);
    void remove(QxtGlobalShortcut* shortcut);
    void onKeyPressed(int key, Qt::KeyboardModifiers modifiers);

    QString m_globalIgnoreList;
    QList<QxtGlobalShortcut*> m_shortcuts;
    QHash<quint64, int> m_grabCounts; // key and modifiers -> hotkey objects holding it
};
