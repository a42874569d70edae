#include "pins/kinds/winroi/FrozenDesktopWindow.h"

#include <QApplication>
#include <QWidget>

namespace FrozenDesktopWindow {

namespace {

const char kProperty[] = "velmoShowsFrozenDesktop";

} // namespace

void mark(QWidget* window)
{
    if (window) {
        window->setProperty(kProperty, true);
    }
}

bool isMarked(quint64 nativeWindow)
{
    if (nativeWindow == 0) {
        return false;
    }
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (quint64(widget->internalWinId()) == nativeWindow && widget->property(kProperty).toBool()) {
            return true;
        }
    }
    return false;
}

} // namespace FrozenDesktopWindow
