#include "core/WindowPlaceOnShow.h"

#include "platform/desktop/WindowStateService.h"
#include "widget/ScreenPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QWidget>
#include <QWindow>

void WindowPlaceOnShow::install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && !app->findChild<WindowPlaceOnShow*>(QString(), Qt::FindDirectChildrenOnly)) {
        auto* rule = new WindowPlaceOnShow;
        rule->setParent(app);
        app->installEventFilter(rule);
    }
}

bool WindowPlaceOnShow::places(const QWidget* widget)
{
    if (!widget || !widget->isWindow()) {
        return false;
    }
    const Qt::WindowType type = widget->windowType();
    if (type != Qt::Window && type != Qt::Dialog) {
        return false;
    }
    if (widget->windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) {
        return false;
    }
    return !(widget->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized));
}

bool WindowPlaceOnShow::eventFilter(QObject* watched, QEvent* event)
{
    // The native window's show comes after the widget's (and a dialog's own placing), just
    // before the window system maps it.
    if (event->type() != QEvent::Show || !watched->isWindowType()) {
        return false;
    }
    auto* window = static_cast<QWindow*>(watched);
    QWidget* widget = QWidget::find(window->winId());
    if (places(widget) && widget->windowHandle() == window) {
        place(widget, window);
    }
    return false;
}

void WindowPlaceOnShow::place(QWidget* widget, QWindow* window)
{
    // A dialog that nothing moved was placed by Qt just now, over its parent or the screen.
    const bool placed = widget->testAttribute(Qt::WA_Moved) || qobject_cast<QDialog*>(widget);
    if (!placed) {
        const QRect area = ScreenPlacement::workAreaAt(QCursor::pos(), widget);
        if (!area.isEmpty()) {
            QRect wanted(QPoint(), widget->frameGeometry().size());
            wanted.moveCenter(area.center());
            widget->move(ScreenPlacement::keptInside(wanted, area));
        }
    }
    keepRoomForFrame(widget, window);
    // Marks the place as asked for even where it is the one the window has.
    window->setX(window->x());
}

void WindowPlaceOnShow::keepRoomForFrame(QWidget* widget, QWindow* window)
{
    if (widget->windowFlags().testFlag(Qt::FramelessWindowHint) || !window->frameMargins().isNull()) {
        return;
    }
    const QRect inside = widget->geometry();
    const QRect area = ScreenPlacement::workAreaAt(inside.center(), widget);
    // Asked only of a window whose frame could leave the area: the answer costs round trips.
    constexpr int kFrameReach = 64;
    if (area.isEmpty() ||
        area.adjusted(kFrameReach, kFrameReach, -kFrameReach, -kFrameReach).contains(inside)) {
        return;
    }
    const std::optional<QMargins> margins =
        velmo::platform::WindowStateService::instance().frameExtents(window->winId());
    if (!margins || margins->isNull()) {
        return;
    }
    // A window sized to the area gives way to its frame now, down to its least size: fitted once
    // framed, it would be mapped with its title bar off the screen and shrink before the eyes.
    const QSize room = area.size().shrunkBy(*margins);
    const QSize client = inside.size().boundedTo(room).expandedTo(widget->minimumSize());
    if (client != inside.size()) {
        widget->resize(client);
    }
    const QRect frame = QRect(widget->geometry().topLeft(), widget->size()).marginsAdded(*margins);
    if (!area.contains(frame)) {
        widget->move(widget->pos() + ScreenPlacement::keptInside(frame, area) - frame.topLeft());
    }
}
