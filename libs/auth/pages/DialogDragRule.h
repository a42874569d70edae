#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace JuxAuth {

// Whether a press on `child` (the widget under the cursor) must not drag the frameless window
// `top`: the child or one of its parents up to the window is a button, a line or text edit or a
// combo box, so the press belongs to that control.
JUXAUTH_EXPORT bool pressStartsNoDrag(const QWidget* child, const QWidget* top);

// Moves a frameless window by a left-button drag that starts on its background (the rule above).
// Each handler says whether it took the event.
class JUXAUTH_EXPORT BackgroundDrag
{
public:
    bool press(QWidget* window, QMouseEvent* event);
    bool move(QWidget* window, QMouseEvent* event);
    bool release(QMouseEvent* event);
    bool isDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_offset;
};

} // namespace JuxAuth
