#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// Input delivered straight to a control, as Qt would after its own routing (offscreen windows
// have no real pointer or keyboard).
namespace ControlEvents {

inline void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void press(QWidget* w, QPoint pos) { mouse(w, QEvent::MouseButtonPress, pos); }
inline void move(QWidget* w, QPoint pos) { mouse(w, QEvent::MouseMove, pos); }
inline void release(QWidget* w, QPoint pos) { mouse(w, QEvent::MouseButtonRelease, pos); }
inline void click(QWidget* w, QPoint pos)
{
    press(w, pos);
    release(w, pos);
}

inline bool key(QWidget* w, QEvent::Type type, int k, bool autoRepeat = false,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(type, k, modifiers, QString(), autoRepeat);
    event.ignore();
    QApplication::sendEvent(w, &event);
    return event.isAccepted();
}

inline bool keyPress(QWidget* w, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return key(w, QEvent::KeyPress, k, false, modifiers);
}

inline void tap(QWidget* w, int k)
{
    key(w, QEvent::KeyPress, k);
    key(w, QEvent::KeyRelease, k);
}

inline void focusIn(QWidget* w, Qt::FocusReason reason)
{
    QFocusEvent event(QEvent::FocusIn, reason);
    QApplication::sendEvent(w, &event);
}

inline void enter(QWidget* w)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(w, &event);
}

inline void leave(QWidget* w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

} // namespace ControlEvents
