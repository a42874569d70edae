#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Mouse and wheel events sent straight to a widget, with the buttons held given explicitly
// (QTest's helpers do not carry them on moves).
namespace viewevents {

inline bool mouse(QWidget* target, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                  Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

inline void press(QWidget* target, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(target, QEvent::MouseButtonPress, pos, button, button);
}

inline void move(QWidget* target, QPointF pos, Qt::MouseButtons held = Qt::LeftButton)
{
    mouse(target, QEvent::MouseMove, pos, Qt::NoButton, held);
}

inline void release(QWidget* target, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(target, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void doubleClick(QWidget* target, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(target, QEvent::MouseButtonDblClick, pos, button, button);
}

inline bool wheel(QWidget* target, QPointF pos, QPoint angle, QPoint pixel = QPoint(),
                  Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    QWheelEvent event(pos, target->mapToGlobal(pos.toPoint()), pixel, angle, Qt::NoButton, Qt::NoModifier,
                      phase, false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

} // namespace viewevents
