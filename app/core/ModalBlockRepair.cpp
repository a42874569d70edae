#include "core/ModalBlockRepair.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <private/qguiapplication_p.h>
#include <private/qwindow_p.h>

void ModalBlockRepair::install()
{
    static ModalBlockRepair* installed = nullptr;
    if (installed || !QCoreApplication::instance()) {
        return;
    }
    installed = new ModalBlockRepair;
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

int ModalBlockRepair::repairNow()
{
    QGuiApplicationPrivate* app = QGuiApplicationPrivate::instance();
    if (!app) {
        return 0;
    }
    int repaired = 0;
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (QWindowPrivate::get(window)->blockedByModalWindow && !app->isWindowBlocked(window)) {
            QGuiApplicationPrivate::updateBlockedStatus(window);
            ++repaired;
        }
    }
    if (repaired) {
        qInfo("[ModalBlockRepair::repairNow] Windows unblocked after a modal window closed: %d", repaired);
    }
    return repaired;
}

QStringList ModalBlockRepair::staleBlocked(QWindow* window)
{
    QGuiApplicationPrivate* app = QGuiApplicationPrivate::instance();
    QStringList stale;
    if (!app || !window) {
        return stale;
    }
    QList<QWindow*> tree = window->findChildren<QWindow*>();
    tree.prepend(window);
    for (QWindow* w : tree) {
        if (QWindowPrivate::get(w)->blockedByModalWindow && !app->isWindowBlocked(w)) {
            stale << w->objectName();
        }
    }
    return stale;
}

bool ModalBlockRepair::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWindowType() && !mQueued) {
        // After Qt's own bookkeeping of the modal windows for this show or hide.
        mQueued = true;
        QTimer::singleShot(0, this, [this] {
            mQueued = false;
            repairNow();
        });
    }
    return false;
}
