#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

namespace JuxWidget2 {

// Print Screen capture of a listening shortcut input. Windows keeps that key from applications
// and needs a native filter; X11 hands it to the focused window as an ordinary key, so activation
// installs nothing and the control reports the key's events here instead. Qt sends a shortcut
// override and then the press for one physical press: together they commit once. A release whose
// press was never seen commits as well. Auto-repeats never get here.
class ShortcutInputNativeEventFilter : public QAbstractNativeEventFilter
{
public:
    explicit ShortcutInputNativeEventFilter(std::function<void()> commitPrintScreen);
    ~ShortcutInputNativeEventFilter() override;

    void setActive(bool active);
    bool isActive() const { return mActive; }

    void printScreenOverride();
    void printScreenPress();
    void printScreenRelease();
    // Another key came between: a later Print Screen press is a new one.
    void otherKey() { mOverridePending = false; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    void commit();

    std::function<void()> mCommit;
    bool mActive = false;
    // Kept across the end and resumption of listening around a question: the press that asked
    // must not commit a second time when its key event arrives after the answer.
    bool mKeyDownSeen = false;
    bool mOverridePending = false;
};

} // namespace JuxWidget2
