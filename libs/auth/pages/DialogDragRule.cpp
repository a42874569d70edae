#include "auth/pages/DialogDragRule.h"

#include "widget/WindowSystemPlace.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace JuxAuth {

bool pressStartsNoDrag(const QWidget* child, const QWidget* top)
{
    for (const QWidget* w = child; w && w != top; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
            qobject_cast<const QComboBox*>(w)) {
            return true;
        }
    }
    return false;
}

bool BackgroundDrag::press(QWidget* window, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || pressStartsNoDrag(window->childAt(event->pos()), window)) {
        return false;
    }
    m_dragging = true;
    // From where the window is, not from the toolkit's idea of it, which may lag behind the
    // window manager's placing: the drag then jumped to the screen's top left.
    takePlaceFromWindowSystem(window);
    m_offset = event->globalPos() - window->frameGeometry().topLeft();
    event->accept();
    return true;
}

bool BackgroundDrag::move(QWidget* window, QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        return false;
    }
    window->move(event->globalPos() - m_offset);
    event->accept();
    return true;
}

bool BackgroundDrag::release(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    m_dragging = false;
    return true;
}

} // namespace JuxAuth
