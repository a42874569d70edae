#include "pins/kinds/winroi/JuxSyntheticEventFilter.h"

#include "base/GlobalSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QKeyEvent>
#include <QPointer>

namespace JuxSyntheticEventFilterDetail {
qint64 systemClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}
JuxSyntheticEventFilter::Clock gClock = &systemClock;
QPointer<JuxSyntheticEventFilter> gFilter;
} // namespace JuxSyntheticEventFilterDetail

void JuxSyntheticEventFilter::setClockForTest(Clock clock)
{
    JuxSyntheticEventFilterDetail::gClock = clock ? clock : &JuxSyntheticEventFilterDetail::systemClock;
}

qint64 JuxSyntheticEventFilter::inputTime(const QEvent* event)
{
    // When the input happened, not when a busy program got round to it: a click and a Ctrl+C
    // typed well apart reach a stalled event loop together. Events of the window system carry
    // its time; comparing it with the clock's never looks like a macro.
    const ulong stamp = static_cast<const QInputEvent*>(event)->timestamp();
    return stamp != 0 ? qint64(stamp) : JuxSyntheticEventFilterDetail::gClock();
}

bool JuxSyntheticEventFilter::isMacroCopy(const QKeyEvent* key, qint64 t) const
{
    return key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier) && mLastRelease != 0 &&
           t >= mLastRelease && t - mLastRelease <= 300 && mLastControl != 0 &&
           qAbs(t - mLastControl) <= 100 && mLastControl - mLastRelease <= 300;
}

bool JuxSyntheticEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!GlobalSettings::instance().system.ignoreCopyMacros) {
        return QObject::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease) {
        mLastRelease = inputTime(event);
    } else if (type == QEvent::ShortcutOverride) {
        // A Ctrl+C that a shortcut would take comes as this, and no key press follows: taken here,
        // Qt delivers it as a key press, which is then swallowed below.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isMacroCopy(key, inputTime(event))) {
            event->accept();
            return true;
        }
    } else if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const qint64 t = inputTime(event);
        if (key->key() == Qt::Key_Control) {
            mLastControl = t;
        } else if (key->key() == Qt::Key_C) {
            mLastC = t;
            if (isMacroCopy(key, t)) {
                qWarning()
                    << "[JuxSyntheticEventFilter::eventFilter] Synthetic Ctrl+C event detected and filtered";
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

JuxSyntheticEventFilter* InstallSyntheticEventFilter()
{
    using JuxSyntheticEventFilterDetail::gFilter;
    if (gFilter || !QCoreApplication::instance()) {
        return gFilter;
    }
    gFilter = new JuxSyntheticEventFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gFilter);
    qWarning() << "[InstallSyntheticEventFilter] Synthetic event filter installed";
    return gFilter;
}
