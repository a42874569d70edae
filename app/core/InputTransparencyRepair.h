#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QWindow;

// Qt 5 on X11 sets up a window that is transparent for input before its native window is mapped
// and then keeps the full input region: the window takes the clicks and the pointer meant for what
// lies below it (the loupe beside the overlay's side bar ate the clicks on the bar's buttons, and
// the overlay, left by the pointer, hid and showed the loupe again without end). Once such a
// window is on the screen after each show, its input region is made empty again.
class InputTransparencyRepair : public QObject
{
    Q_OBJECT
public:
    static void install();
    // Makes the window's input region empty again when the window is meant to let input through.
    static void repair(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVector<QPointer<QWindow>> mShown;
};
