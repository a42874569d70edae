#pragma once

#include <QObject>

class QKeyEvent;

// Swallows the Ctrl+C that keystroke macros send right after a mouse click (a mouse button up,
// then Control and C within a few milliseconds of input time), which would otherwise copy a
// live-region pin's source window under the pin; a widget's key press and a shortcut alike.
// Ruled by the setting "IgnoreCopyMacros".
class JuxSyntheticEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The time source, in milliseconds since the epoch; tests replace it.
    using Clock = qint64 (*)();
    static void setClockForTest(Clock clock);

    bool eventFilter(QObject* watched, QEvent* event) override;

    qint64 lastReleaseMs() const { return mLastRelease; }
    qint64 lastControlMs() const { return mLastControl; }
    qint64 lastCMs() const { return mLastC; }

private:
    // The event's own time from the window system, or the clock's for events without one.
    static qint64 inputTime(const QEvent* event);
    // A Ctrl+C pressed at `t` as a macro types it: right after a click, Control with it.
    bool isMacroCopy(const QKeyEvent* key, qint64 t) const;

    qint64 mLastRelease = 0;
    qint64 mLastControl = 0;
    qint64 mLastC = 0;
};

// Creates the single filter as a child of the application and installs it; later calls do
// nothing. Returns the filter.
JuxSyntheticEventFilter* InstallSyntheticEventFilter();
