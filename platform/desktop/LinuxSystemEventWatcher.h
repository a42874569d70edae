#pragma once

#include "platform/desktop/SystemEventWatcher.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

class QDBusPendingCallWatcher;
class QScreen;

namespace velmo::platform {

// Screen changes from the toolkit's screens (added, removed, primary, geometry, dots per inch),
// reported once after a quiet period; session unlocks from systemd-logind on D-Bus (the
// session's "Unlock" signal and its "LockedHint" turning false). Without logind the program
// runs on without unlock reports.
class VELMOPLATFORMDESKTOP_EXPORT LinuxSystemEventWatcher : public SystemEventWatcher
{
    Q_OBJECT
public:
    struct Options
    {
        int displayQuietMs = 5000;
        QString busAddress; // where logind is reached; empty: the system bus
    };

    LinuxSystemEventWatcher();
    explicit LinuxSystemEventWatcher(Options options);
    ~LinuxSystemEventWatcher() override;

    void start() override;
    void stop() override;

    // The logind session followed for unlocks; empty until it is known.
    QString sessionPath() const { return m_sessionPath; }
    // True once the session's signals are subscribed (or logind was found missing).
    bool isSessionWatchReady() const { return m_sessionReady; }

private slots:
    void onScreenAdded(QScreen* screen);
    void onScreensChanged();
    void onSessionUnlock();
    void onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                    const QStringList& invalidated);

private:
    void watchScreen(QScreen* screen);
    void findSession();
    void onSessionFound(QDBusPendingCallWatcher* call);
    void subscribeSession(bool subscribe);

    Options m_options;
    QTimer m_displayTimer;
    bool m_started = false;
    QString m_busName;
    QString m_sessionPath;
    bool m_sessionReady = false;
};

} // namespace velmo::platform
