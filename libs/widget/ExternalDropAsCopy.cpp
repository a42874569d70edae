#include "widget/ExternalDropAsCopy.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDropEvent>
#include <QPointer>

namespace {

QPointer<ExternalDropAsCopy> gFilter;

} // namespace

void installExternalDropAsCopy()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || gFilter) {
        return;
    }
    gFilter = new ExternalDropAsCopy(app);
    app->installEventFilter(gFilter);
}

// With the application: no window can take a drag before it.
Q_COREAPP_STARTUP_FUNCTION(installExternalDropAsCopy)

ExternalDropAsCopy::ExternalDropAsCopy(QObject* parent) : QObject(parent) {}

ExternalDropAsCopy* ExternalDropAsCopy::instance()
{
    return gFilter.data();
}

Qt::DropAction ExternalDropAsCopy::corrected(Qt::DropAction action, Qt::DropActions possible)
{
    if (action != Qt::MoveAction) {
        return action;
    }
    if (possible & Qt::CopyAction) {
        return Qt::CopyAction;
    }
    if (possible & Qt::LinkAction) {
        return Qt::LinkAction;
    }
    return Qt::IgnoreAction;
}

bool ExternalDropAsCopy::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) || mDelivering > 0 ||
        !watched->isWidgetType()) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->source()) {
        return false;
    }
    // The widget answers first; its answer is corrected before it goes back to the source.
    ++mDelivering;
    QCoreApplication::sendEvent(watched, event);
    --mDelivering;
    if (drop->isAccepted() && drop->dropAction() == Qt::MoveAction) {
        const Qt::DropAction action = corrected(Qt::MoveAction, drop->possibleActions());
        drop->setDropAction(action);
        if (action == Qt::IgnoreAction) {
            // A move is all the source offers: refused.
            drop->ignore();
        }
    }
    return true;
}
