#include "pins/kinds/winroi/JuxSyntheticEventFilter.h"

#include "config/GlobalSettings.h"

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

bool JuxSyntheticEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!GlobalSettings::instance().system.ignoreCopyMacros) {
        return QObject::eventFilter(watched, event);
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease) {
        mLastRelease = JuxSyntheticEventFilterDetail::gClock();
    } else if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const qint64 t = JuxSyntheticEventFilterDetail::gClock();
        if (key->key() == Qt::Key_Control) {
            mLastControl = t;
        } else if (key->key() == Qt::Key_C) {
            mLastC = t;
            if ((key->modifiers() & Qt::ControlModifier) && mLastRelease != 0 && t - mLastRelease <= 300 &&
                mLastControl != 0 && qAbs(t - mLastControl) <= 100 && mLastControl - mLastRelease <= 300) {
                qWarning() << "[JuxSyntheticEventFilter::eventFilter] Synthetic Ctrl+C event detected and filtered";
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
