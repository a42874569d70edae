#pragma once

#include "platform/desktop/VelmoPlatformDesktopGlobal.h"

#include <QString>
#include <QVector>

namespace velmo::platform {

// What the foreground window of another program shows of its keyboard focus.
struct ForegroundFocus
{
    bool caretShown = false;     // its thread shows a text caret (no such notion on X11)
    QString focusClassName;      // class of the window with the keyboard focus; empty: none
    QString foregroundClassName; // class of the foreground window itself
    QString processFileName;     // file name of the program that owns it; empty: unknown
};

struct KeyStroke
{
    int key = 0; // a Qt::Key
    bool down = true;
};

// The foreground window's focus and synthetic keyboard input. On X11: the active window
// (EWMH, else the input focus), WM_CLASS as the class name, _NET_WM_PID for the program, and
// XTest for the keys.
class VELMOPLATFORMDESKTOP_EXPORT ForegroundInput
{
public:
    virtual ~ForegroundInput();

    static ForegroundInput& instance();
    // The caller keeps ownership of the fake; nullptr restores the real backend.
    static void setBackendForTest(ForegroundInput* fake);

    // False when there is no foreground window or it cannot be queried.
    virtual bool queryFocus(ForegroundFocus& focus) = 0;
    // Sends the strokes in order to whatever has the keyboard focus; false when they could not
    // all be sent (no display, no XTest, a key without a key code).
    virtual bool sendKeys(const QVector<KeyStroke>& strokes) = 0;
};

} // namespace velmo::platform
