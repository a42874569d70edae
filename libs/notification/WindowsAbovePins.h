#pragma once

#include "notification/JuxNotificationGlobal.h"
#include "platform/desktop/RaiseOrder.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Every window, dialog, menu and list the program opens stands above the program's stay-on-top
// pins when it shows. The pins are put on top again whenever the active window changes, so that
// other programs' windows do not cover them: a window of the program's own that had just shown
// (and taken the keyboard) went beneath them, a dialog opened over a pin stayed hidden, a modal
// one froze the program with nothing to click. Installed once on the application, this lifts a
// window that shows while pins stay on top: it joins the always-on-top layer and is raised there,
// and it goes up again after each raise of the pins (the active window last, every popup above
// it) until a pin or another program's window becomes active, when it goes back to its own layer
// beneath the pins. Pins and the bars they own keep their own layer. A question (any modal
// window: a message box, a warning, a close question) takes the window it belongs to up with it,
// with the bars that follow that window, and stays on top of them; the keyboard going to it is
// no reason to put them back. GUI thread only.
class JUXNOTIFICATION_EXPORT WindowsAbovePins : public QObject
{
    Q_OBJECT
public:
    // The program's own, for its whole run.
    static void install();
    // One of its own while it lives (a test's); the application filters through it meanwhile.
    explicit WindowsAbovePins(QObject* parent = nullptr);
    ~WindowsAbovePins() override;
    // A pin marks itself; it and the windows it owns (its tool bar) are left alone.
    static void markPin(QWidget* pin);
    static bool isPinOrOwnedByPin(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the window is one this keeps above the pins: a shown top-level window of its own
    // on the screen that is no pin.
    static bool lifts(const QWidget* window);
    // On the always-on-top layer (and remembered to go up again), raised there when asked.
    void lift(QWidget* window, bool raise);
    void drop(QWidget* window);
    // The shown windows that go up with it, lowest first: the top of its chain of owners, what
    // that owns (the bars following a window), and the questions asked last.
    static QList<QWidget*> groupOf(QWidget* window);
    void liftGroup(QWidget* window);
    void onPinsRaised(quint64 active);
    void onActiveWindowChanged(quint64 active);

    // What showed since the program's own windows came to the front, raised again after each
    // raise of the pins until a pin or another program's window becomes active.
    QList<QPointer<QWidget>> mLifted;
    // The order they were last raised in, for a raise asked for before that one is done.
    velmo::platform::RaiseOrder mLiftOrder;
};
