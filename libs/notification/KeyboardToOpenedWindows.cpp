#include "notification/KeyboardToOpenedWindows.h"

#include "notification/NoticeStacking.h"
#include "notification/WindowsAbovePins.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

KeyboardToOpenedWindows::KeyboardToOpenedWindows(QObject* parent) : QObject(parent)
{
    if (qApp) {
        qApp->installEventFilter(this);
    }
}

KeyboardToOpenedWindows::~KeyboardToOpenedWindows()
{
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

void KeyboardToOpenedWindows::install()
{
    static KeyboardToOpenedWindows* keys = nullptr;
    if (!keys && qApp) {
        keys = new KeyboardToOpenedWindows(qApp);
    }
}

bool KeyboardToOpenedWindows::takesKeyboard(const QWidget* window)
{
    if (!window || !window->isWindow() || !window->isVisible() || window->graphicsProxyWidget()) {
        return false;
    }
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) {
        return false;
    }
    if (window->testAttribute(Qt::WA_ShowWithoutActivating) ||
        window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) ||
        window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) {
        return false;
    }
    if (WindowsAbovePins::isPinOrOwnedByPin(window) ||
        (NoticeStacking::isNotice(window) && !window->isModal())) {
        return false;
    }
    // A question open elsewhere holds the input: the keyboard stays in it.
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window || modal->isAncestorOf(window);
}

bool KeyboardToOpenedWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) {
        return false;
    }
    // After the code that showed it has run: it may hand the keyboard on itself, and a window
    // given the keyboard meanwhile keeps it.
    QTimer::singleShot(
        0, widget,
        [guard = QPointer<QWidget>(widget), before = QPointer<QWidget>(QApplication::activeWindow())] {
            QWidget* now = QApplication::activeWindow();
            if (!guard || guard->isActiveWindow() || (now && now != before) || !takesKeyboard(guard)) {
                return;
            }
            qDebug() << "[KeyboardToOpenedWindows::eventFilter] The keyboard to a window opened:"
                     << guard->metaObject()->className();
            guard->activateWindow();
        });
    return false;
}
