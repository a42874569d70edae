#include "platform/desktop/LinuxSystemEventWatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace velmo::platform {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kPrivateBusName = QStringLiteral("velmo-session-events");

// Said once per start: a desktop without logind stays without it.
void logNoLogind(const QString& why)
{
    qWarning().noquote() << "[logNoLogind] No logind session, session unlocks are "
                            "not reported:"
                         << why;
}

} // namespace

LinuxSystemEventWatcher::LinuxSystemEventWatcher() : LinuxSystemEventWatcher(Options()) {}

LinuxSystemEventWatcher::LinuxSystemEventWatcher(Options options) : m_options(std::move(options))
{
    m_displayTimer.setSingleShot(true);
    m_displayTimer.setInterval(m_options.displayQuietMs);
    connect(&m_displayTimer, &QTimer::timeout, this, &SystemEventWatcher::sigDisplayChanged);
}

LinuxSystemEventWatcher::~LinuxSystemEventWatcher()
{
    stop();
}

void LinuxSystemEventWatcher::start()
{
    if (m_started || !qGuiApp) {
        return;
    }
    m_started = true;
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &LinuxSystemEventWatcher::onScreenAdded,
            Qt::UniqueConnection);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &LinuxSystemEventWatcher::onScreensChanged,
            Qt::UniqueConnection);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &LinuxSystemEventWatcher::onScreensChanged,
            Qt::UniqueConnection);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        watchScreen(screen);
    }
    findSession();
}

void LinuxSystemEventWatcher::stop()
{
    if (!m_started) {
        return;
    }
    m_started = false;
    m_displayTimer.stop();
    if (qGuiApp) {
        disconnect(qGuiApp, nullptr, this, nullptr);
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (QScreen* screen : screens) {
            disconnect(screen, nullptr, this, nullptr);
        }
    }
    if (!m_busName.isEmpty()) {
        subscribeSession(false);
        if (m_busName == kPrivateBusName) {
            QDBusConnection::disconnectFromBus(m_busName);
        }
    }
    m_busName.clear();
    m_sessionPath.clear();
    m_sessionReady = false;
}

void LinuxSystemEventWatcher::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &LinuxSystemEventWatcher::onScreensChanged,
            Qt::UniqueConnection);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &LinuxSystemEventWatcher::onScreensChanged,
            Qt::UniqueConnection);
}

void LinuxSystemEventWatcher::onScreenAdded(QScreen* screen)
{
    watchScreen(screen);
    onScreensChanged();
}

void LinuxSystemEventWatcher::onScreensChanged()
{
    // A monitor change arrives as a burst of notifications; the listeners hear of it once.
    m_displayTimer.start();
}

void LinuxSystemEventWatcher::findSession()
{
    QDBusConnection bus = m_options.busAddress.isEmpty()
                              ? QDBusConnection::systemBus()
                              : QDBusConnection::connectToBus(m_options.busAddress, kPrivateBusName);
    if (!bus.isConnected()) {
        logNoLogind(bus.lastError().message());
        if (!m_options.busAddress.isEmpty()) {
            QDBusConnection::disconnectFromBus(kPrivateBusName);
        }
        m_sessionReady = true;
        return;
    }
    m_busName = bus.name();
    // "auto": the caller's session, else the user's graphical session.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogind, kManagerPath, kManager, QStringLiteral("GetSession"));
    call << QStringLiteral("auto");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &LinuxSystemEventWatcher::onSessionFound);
}

void LinuxSystemEventWatcher::onSessionFound(QDBusPendingCallWatcher* call)
{
    call->deleteLater();
    if (!m_started || m_busName.isEmpty()) {
        return;
    }
    QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        logNoLogind(reply.error().message());
        m_sessionReady = true;
        return;
    }
    m_sessionPath = reply.value().path();
    subscribeSession(true);
    // Ask the session once more: the bus handles our requests in order, so when the answer is
    // here the subscriptions above are in place.
    QDBusMessage get =
        QDBusMessage::createMethodCall(kLogind, m_sessionPath, kProperties, QStringLiteral("Get"));
    get << kSession << QStringLiteral("LockedHint");
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection(m_busName).asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (m_started) {
            m_sessionReady = true;
            qInfo() << "[LinuxSystemEventWatcher::onSessionFound] Following the logind session for unlocks";
        }
    });
}

void LinuxSystemEventWatcher::subscribeSession(bool subscribe)
{
    if (m_sessionPath.isEmpty()) {
        return;
    }
    QDBusConnection bus(m_busName);
    if (subscribe) {
        bus.connect(kLogind, m_sessionPath, kSession, QStringLiteral("Unlock"), this,
                    SLOT(onSessionUnlock()));
        bus.connect(kLogind, m_sessionPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    } else {
        bus.disconnect(kLogind, m_sessionPath, kSession, QStringLiteral("Unlock"), this,
                       SLOT(onSessionUnlock()));
        bus.disconnect(kLogind, m_sessionPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                       SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    }
}

void LinuxSystemEventWatcher::onSessionUnlock()
{
    qInfo() << "[LinuxSystemEventWatcher::onSessionUnlock] Session unlocked";
    emit sigSystemSessionUnlocked();
}

void LinuxSystemEventWatcher::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                         const QStringList& invalidated)
{
    Q_UNUSED(invalidated)
    // A screen locker that unlocks by itself only clears the hint; the change is reported only
    // when the value goes to false, so it always follows a lock.
    const auto hint = changed.constFind(QStringLiteral("LockedHint"));
    if (interface != kSession || hint == changed.constEnd() || hint->toBool()) {
        return;
    }
    onSessionUnlock();
}

} // namespace velmo::platform
