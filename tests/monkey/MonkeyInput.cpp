#include "MonkeyInput.h"

#include "MonkeyRun.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace velmo::monkey {

namespace {

void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers)
{
    if (!target) {
        return;
    }
    QMouseEvent event(type, local, local, target->mapToGlobal(local), button, held, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

QString keyText(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        return QString();
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar c(char('a' + key - Qt::Key_A));
        return (modifiers & Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c);
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        return QString(QChar(key));
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return QStringLiteral("\r");
    }
    return QString();
}

} // namespace

void mousePress(QWidget* target, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    sendMouse(target, QEvent::MouseButtonPress, local, button, button, modifiers);
}

void mouseMove(QWidget* target, QPoint local, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    sendMouse(target, QEvent::MouseMove, local, Qt::NoButton, held, modifiers);
}

void mouseRelease(QWidget* target, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    sendMouse(target, QEvent::MouseButtonRelease, local, button, Qt::NoButton, modifiers);
}

void mouseDoubleClick(QWidget* target, QPoint local, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // As the window system sends it: press, release, the double click's press, release.
    mousePress(target, local, button, modifiers);
    mouseRelease(target, local, button, modifiers);
    sendMouse(target, QEvent::MouseButtonDblClick, local, button, button, modifiers);
    mouseRelease(target, local, button, modifiers);
}

void mouseDrag(QWidget* target, QPoint from, QPoint to, int moves, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers)
{
    mousePress(target, from, button, modifiers);
    for (int i = 1; i <= moves; ++i) {
        mouseMove(target, from + (to - from) * i / moves, button, modifiers);
    }
    mouseRelease(target, to, button, modifiers);
}

void stepDrag(QWidget* target, QPoint from, QPoint to, int moves, Qt::KeyboardModifiers modifiers)
{
    journal::step(QStringLiteral("drag %1(%2,%3)-(%4,%5) in %6 moves")
                      .arg(describeModifiers(modifiers))
                      .arg(from.x())
                      .arg(from.y())
                      .arg(to.x())
                      .arg(to.y())
                      .arg(moves));
    mouseDrag(target, from, to, moves, Qt::LeftButton, modifiers);
}

void stepClick(QWidget* target, QPoint at, Qt::KeyboardModifiers modifiers)
{
    journal::step(QStringLiteral("click %1(%2,%3)").arg(describeModifiers(modifiers)).arg(at.x()).arg(at.y()));
    mousePress(target, at, Qt::LeftButton, modifiers);
    mouseRelease(target, at, Qt::LeftButton, modifiers);
}

void wheel(QWidget* target, QPoint local, int delta, Qt::KeyboardModifiers modifiers)
{
    if (!target) {
        return;
    }
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

void keyClick(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
{
    if (!target) {
        return;
    }
    const QString text = keyText(key, modifiers);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

QString describeModifiers(Qt::KeyboardModifiers modifiers)
{
    QString text;
    if (modifiers & Qt::ControlModifier) {
        text += QStringLiteral("Ctrl+");
    }
    if (modifiers & Qt::ShiftModifier) {
        text += QStringLiteral("Shift+");
    }
    if (modifiers & Qt::AltModifier) {
        text += QStringLiteral("Alt+");
    }
    return text;
}

ModalCloser::ModalCloser()
{
    mTimer.setInterval(10);
    connect(&mTimer, &QTimer::timeout, this, &ModalCloser::sweep);
    mTimer.start();
}

void ModalCloser::sweep()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        journal::note(QStringLiteral("(closed popup %1)").arg(QLatin1String(popup->metaObject()->className())));
        popup->close();
        ++mClosed;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        journal::note(QStringLiteral("(closed modal %1)").arg(QLatin1String(modal->metaObject()->className())));
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        ++mClosed;
    }
}

} // namespace velmo::monkey
