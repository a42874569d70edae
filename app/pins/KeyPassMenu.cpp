#include "pins/KeyPassMenu.h"

#include "pins/PinGraphicView.h"
#include "pins/PinWindowBase.h"
#include "style/PixelRatio.h"
#include "widget/MenuCornerMask.h"
#include "widget/MenuScreenFit.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>

KeyPassMenu::KeyPassMenu(const QString& title, PinWindowBase* pinWindow) : QMenu(title, pinWindow)
{
    setUp(pinWindow);
}

KeyPassMenu::KeyPassMenu(const QString& title, PinWindowBase* pinWindow, QWidget* parent)
    : QMenu(title, parent)
{
    setUp(pinWindow);
}

KeyPassMenu::KeyPassMenu(PinWindowBase* pinWindow) : QMenu(pinWindow)
{
    setUp(pinWindow);
}

PinGraphicView* KeyPassMenu::targetView() const
{
    return mTargetView;
}

void KeyPassMenu::setUp(PinWindowBase* pinWindow)
{
    if (pinWindow) {
        mTargetView = pinWindow->view();
    }
    // On a low screen one column, rows closer or scrolling: columns put the submenus over the
    // menu's own entries.
    MenuScreenFit::attach(this);
    // The rounding of the program's sheet, whose corners show black without a compositor.
    MenuCornerMask::install(this, qRound(6 * getPixelRatio()));
    // Qt keeps an entry's accessible face with the first menu that showed it: an entry the pin
    // puts into each new menu (a submenu it keeps) read as hidden, with no place, in the next.
    connect(this, &QMenu::aboutToShow, this, [this]() {
        for (QAction* action : actions()) {
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(action)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
            }
        }
    });
}

bool KeyPassMenu::passToView(QKeyEvent* event)
{
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), event->text(), event->isAutoRepeat(),
                   event->count());
    copy.setAccepted(false);
    QCoreApplication::sendEvent(mTargetView.data(), &copy);
    return copy.isAccepted();
}

bool KeyPassMenu::isMenuKey(const QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

bool KeyPassMenu::passedToView(QKeyEvent* event)
{
    // The keys that close and walk the menu are the menu's own: Escape must not close the pin.
    if (!mTargetView || isMenuKey(event)) {
        return false;
    }
    QPointer<KeyPassMenu> self(this);
    const bool taken = passToView(event);
    if (!self) {
        return true;
    }
    if (taken) {
        close();
    }
    return taken;
}

void KeyPassMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Menu) {
        QPointer<QWidget> pin = parentWidget();
        QPointer<KeyPassMenu> self(this);
        close();
        if (self && pin) {
            const QPoint global = QCursor::pos();
            QCoreApplication::postEvent(
                pin, new QContextMenuEvent(QContextMenuEvent::Keyboard, pin->mapFromGlobal(global), global));
        }
        event->accept();
        return;
    }
    if (passedToView(event)) {
        return;
    }
    QMenu::keyPressEvent(event);
}

void KeyPassMenu::keyReleaseEvent(QKeyEvent* event)
{
    if (passedToView(event)) {
        return;
    }
    QMenu::keyReleaseEvent(event);
}
