#pragma once

#include "notification/JuxNotificationGlobal.h"

#include <QObject>

class QWidget;

// Every window the program opens for the user's input has the keyboard when it opens. A window
// manager gives a new window the keyboard; without one nothing did, and a window the program
// opened without asking for it (the save window, the image edit window, a recognition's result,
// a dialog of the settings) took no key until it was clicked, while Escape and typing went to
// the window that had them before, or nowhere once that closed. Installed once on the
// application, this asks for the keyboard for such a window as it shows (the toolkit sends the
// request once the server has mapped it; a window manager may still refuse it by its own rules).
// Left alone: popups and tool windows (menus, bars, panels, which work beside the window that has
// the keys), pins (they take the keys themselves when the user pins), notices, windows that show
// without being activated or take no focus, and any window while a question holds the input.
// GUI thread only.
class JUXNOTIFICATION_EXPORT KeyboardToOpenedWindows : public QObject
{
    Q_OBJECT
public:
    // The program's own, for its whole run.
    static void install();
    // One of its own while it lives (a test's); the application filters through it meanwhile.
    explicit KeyboardToOpenedWindows(QObject* parent = nullptr);
    ~KeyboardToOpenedWindows() override;
    // Whether the window, shown now, is one that takes the keyboard as it opens.
    static bool takesKeyboard(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
