#include "platform/desktop/JuxWindowNotify.h"

#include "platform/desktop/DesktopModel.h"
#include "platform/desktop/WindowStateService.h"
#include "platform/desktop/x11/X11ActiveWindowWatcher.h"
#include "platform/desktop/x11/X11WindowStateWatcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

using velmo::platform::DesktopModel;

JuxWindowNotify* JuxWindowNotify::instance()
{
    // Never destroyed: probes on other threads may ask until the process ends.
    static JuxWindowNotify* s = [] {
        auto* n = new JuxWindowNotify;
        if (QCoreApplication* app = QCoreApplication::instance(); app && n->thread() != app->thread()) {
            n->moveToThread(app->thread());
        }
        return n;
    }();
    return s;
}

JuxWindowNotify::JuxWindowNotify()
{
    m_watcher = std::make_unique<velmo::platform::X11ActiveWindowWatcher>([this] {
        QMetaObject::invokeMethod(
            this, [this] { refreshActiveWindow(); }, Qt::QueuedConnection);
    });
    m_stateWatcher = std::make_unique<velmo::platform::X11WindowStateWatcher>([this] {
        // One report for a burst: the flag stays set until the queued report runs.
        if (!m_stateChangePending.exchange(true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_stateChangePending = false;
                    emit sigWindowStateChanged();
                },
                Qt::QueuedConnection);
        }
    });
    connect(this, &JuxWindowNotify::sigActiveWindowChanged, this, [this](quint64 window) {
        if (reraisePinTopmost(window) > 0) {
            emit sigPinsRaised(window);
        }
    });
    refreshActiveWindow();
}

JuxWindowNotify::~JuxWindowNotify() = default;

void JuxWindowNotify::setEnhancePinTopmost(TopmostWindows callback)
{
    QMutexLocker lock(&m_mutex);
    m_pinTopmost = std::move(callback);
}

QSet<quint64> JuxWindowNotify::pinTopmostWindows() const
{
    TopmostWindows callback;
    {
        QMutexLocker lock(&m_mutex);
        callback = m_pinTopmost;
    }
    return callback ? callback() : QSet<quint64>();
}

int JuxWindowNotify::reraisePinTopmost(quint64 active)
{
    // Raised from the lowest to the highest as they are stacked now, so that the pins keep their
    // order among themselves, also while the window manager is still carrying out the last raise
    // (RaiseOrder). Those the desktop does not list yet go last: a pin just made is active before
    // the window manager lists it, and raised first it went under the older pins.
    const QSet<quint64> pins = pinTopmostWindows();
    if (pins.isEmpty()) {
        return 0;
    }
    QList<quint64> stacked;
    for (const velmo::platform::DesktopWindow& w : DesktopModel::instance().windows()) {
        stacked << w.id;
    }
    const QList<quint64> ordered =
        m_pinOrder.next(stacked, QList<quint64>(pins.cbegin(), pins.cend()), active);
    int raised = 0;
    velmo::platform::WindowStateService& service = velmo::platform::WindowStateService::instance();
    for (const quint64 window : ordered) {
        if (window != 0 && service.setKeepAbove(window, true)) {
            service.raiseWindow(window);
            ++raised;
        }
    }
    return raised;
}

quint64 JuxWindowNotify::activeWindowId() const
{
    QMutexLocker lock(&m_mutex);
    return m_window;
}

QString JuxWindowNotify::activeProcessName() const
{
    QMutexLocker lock(&m_mutex);
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName();
}

QString JuxWindowNotify::activeProcessPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_path;
}

void JuxWindowNotify::refreshActiveWindow()
{
    DesktopModel& model = DesktopModel::instance();
    const quint64 window = model.foregroundWindow();
    QString path;
    if (window != 0) {
        if (const auto info = model.window(window)) {
            path = info->processPath;
        }
    }
    bool windowChanged = false;
    bool processChanged = false;
    {
        QMutexLocker lock(&m_mutex);
        windowChanged = window != m_window;
        processChanged = path != m_path;
        m_window = window;
        m_path = path;
    }
    if (windowChanged) {
        emit sigActiveWindowChanged(window);
    }
    if (processChanged) {
        emit sigActiveProcessChanged(path);
    }
}

void JuxWindowNotify::setEnhanceUIDetection(bool* flag)
{
    QMutexLocker lock(&m_mutex);
    m_enhance = flag;
}

bool JuxWindowNotify::enhanceUIDetection() const
{
    QMutexLocker lock(&m_mutex);
    return m_enhance && *m_enhance;
}
