#pragma once

#include <QString>

class QObject;

// What the built-in shortcut dispatch needs of the window a key arrived in: the screenshot
// view, a pin window or the long-screenshot window implement it.
class BuiltInShortcutTarget
{
public:
    virtual ~BuiltInShortcutTarget() = default;

    // The object bound as "shotview", "pinwindow" or "longshot" while the script runs.
    virtual QObject* scriptObject() = 0;
    // A pin's content kind ("Image", "Text", ...); empty for other windows.
    virtual QString kindName() const { return QString(); }
    // Applies the colour under the cursor to the selected annotation; true when it did.
    virtual bool copyScreenColorAndApplyToMark() { return false; }
    // A window pin has no magnifier; it tells the user so.
    virtual void showUnsupportedMagnifierToast() {}
    // Long-screenshot window: brings itself up for a shortcut; false when it can't.
    virtual bool activateForShortcut() { return true; }
    // Long-screenshot window: its own action for a screenshot shortcut id.
    virtual bool isShortcutActionEnabled(int id) const
    {
        Q_UNUSED(id);
        return false;
    }
    virtual bool runShortcutAction(int id)
    {
        Q_UNUSED(id);
        return false;
    }

    // Keys that act on release (Escape, Space, a modifier alone) act only in the window that saw
    // their press, with no other key pressed between: the release of an Escape that closed a menu
    // or another window, arriving here once that window has gone, is not this window's.
    void notePressedKey(int key) { mPressedKey = key; }
    bool takeReleasedKey(int key)
    {
        const bool own = key != 0 && key == mPressedKey;
        mPressedKey = 0;
        return own;
    }

private:
    int mPressedKey = 0;
};
