#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>

namespace velmo::platform {
class X11ActiveWindowWatcher;
}

// The active (foreground) window and its process, followed as the window manager changes it
// (_NET_ACTIVE_WINDOW on X11). The accessors may be called from any thread.
class JuxWindowNotify : public QObject
{
    Q_OBJECT

public:
    static JuxWindowNotify* instance();

    quint64 activeWindowId() const;
    // The file name of the active window's program ("firefox"); empty when unknown.
    QString activeProcessName() const;
    QString activeProcessPath() const;
    // Reads the active window again (the watcher does this on every change).
    void refreshActiveWindow();

    // The program-wide "enhanced UI detection" flag; kept for the probes, which may read it.
    void setEnhanceUIDetection(bool* flag);
    bool enhanceUIDetection() const;

signals:
    void sigActiveWindowChanged(quint64 windowId);
    void sigActiveProcessChanged(const QString& processPath);

private:
    JuxWindowNotify();
    ~JuxWindowNotify() override;

    mutable QMutex m_mutex;
    quint64 m_window = 0;
    QString m_path;
    bool* m_enhance = nullptr;
    std::unique_ptr<velmo::platform::X11ActiveWindowWatcher> m_watcher;
};
