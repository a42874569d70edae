#pragma once

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

#include "widget2/SwitchToggle.h"

// What the tutorial's two switch rows share.
namespace PreferenceRow {

// A left release on the title flips the enabled switch; true when the event was taken.
inline bool flipOnTitleClick(QLabel* title, JuxWidget2::SwitchToggle* toggle, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton || !title->rect().contains(mouse->pos()) || !toggle->isEnabled()) {
        return false;
    }
    toggle->setChecked(!toggle->isChecked());
    return true;
}

inline void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, colour);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    widget->setPalette(pal);
}

} // namespace PreferenceRow
