#pragma once

#include <QObject>

class QWidget;
class QWindow;

// Every window and dialog the program shows stands where the program puts it, not where a window
// manager's own placing does (under openbox the free corner beside a pin; without a window manager
// the screen's top left). A window shown with no place of its own is centred on the pointer's
// screen; and every one tells the window system that its place is the program's, which Qt leaves
// out where the place asked for is the one the window had already (a dialog as large as the
// screen, centred by Qt at 0,0). A framed window keeps room for the frame the window manager
// will give it (one sized to the work area gives way to it), so that it is mapped where it stays
// once framed.
class WindowPlaceOnShow : public QObject
{
    Q_OBJECT
public:
    static void install();

    // Whether the window is one the rule places: a window or dialog of its own, not a popup, a
    // tool window, a full-screen or maximised one.
    static bool places(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void place(QWidget* widget, QWindow* window);
    static void keepRoomForFrame(QWidget* widget, QWindow* window);
};
