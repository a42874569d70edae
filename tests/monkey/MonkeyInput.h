#pragma once

// Input as the window system delivers it, sent straight to a widget, and a guard that closes
// whatever modal dialog or popup a step opens, so that a run never waits for a hand.
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

class QWidget;

namespace velmo::monkey {

void mousePress(QWidget* target, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
void mouseMove(QWidget* target, QPoint local, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers);
void mouseRelease(QWidget* target, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
void mouseDoubleClick(QWidget* target, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
// A press, `moves` moves along the straight line and a release.
void mouseDrag(QWidget* target, QPoint from, QPoint to, int moves, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers);
// A left-button drag or click, written to the journal as a step first.
void stepDrag(QWidget* target, QPoint from, QPoint to, int moves, Qt::KeyboardModifiers modifiers);
void stepClick(QWidget* target, QPoint at, Qt::KeyboardModifiers modifiers);
void wheel(QWidget* target, QPoint local, int delta, Qt::KeyboardModifiers modifiers);
// Press and release; the text of a printable key goes with it.
void keyClick(QWidget* target, int key, Qt::KeyboardModifiers modifiers);
QString describeModifiers(Qt::KeyboardModifiers modifiers);

// Closes modal dialogs and popups as they come (a rejected dialog, a closed menu), every few
// milliseconds, inside their own event loops too.
class ModalCloser : public QObject
{
public:
    ModalCloser();
    int closed() const { return mClosed; }

private:
    void sweep();
    QTimer mTimer;
    int mClosed = 0;
};

} // namespace velmo::monkey
