#pragma once

#include <QApplication>
#include <QWidget>

// The open window of a kind that exists once, shown again (restored when minimised), raised and
// activated; null when there is none.
template <class Window> Window* bringBackSingleWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* open = qobject_cast<Window*>(widget)) {
            if (open->isMinimized()) {
                open->showNormal();
            } else {
                open->show();
            }
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    return nullptr;
}
