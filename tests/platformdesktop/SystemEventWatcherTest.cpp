// The Linux desktop events for real: screen notifications of the toolkit coalesced into one
// report, and a stand-in logind on a private D-Bus telling of unlocks.
#include "platform/desktop/LinuxSystemEventWatcher.h"

#include "support/LogCapture.h"
#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

using velmo::platform::LinuxSystemEventWatcher;
using velmo::test::LogCapture;
using velmo::test::PrivateBus;

namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_31");
const QString kOtherSessionPath = QStringLiteral("/org/freedesktop/login1/session/_32");

// The session object of the stand-in; answers Properties.Get for its hint.
class FakeLogindSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    bool lockedHint() const { return false; }
};

// logind's manager: every session asked for is session _31.
class FakeLogindManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList asked;

public slots:
    QDBusObjectPath GetSession(const QString& id)
    {
        asked << id;
        return QDBusObjectPath(kSessionPath);
    }
};

class FakeLogind
{
public:
    explicit FakeLogind(const QString& address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("fake-logind")))
    {
        registered = m_bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                                          QDBusConnection::ExportAllSlots) &&
                     m_bus.registerObject(kSessionPath, &session, QDBusConnection::ExportAllProperties) &&
                     m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    ~FakeLogind() { QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind")); }

    void signal(const QString& path, const char* name)
    {
        m_bus.send(QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.login1.Session"),
                                              QString::fromLatin1(name)));
    }
    void propertiesChanged(const QString& path, const QString& interface, const QVariantMap& changed)
    {
        QDBusMessage message = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        message << interface << changed << QStringList();
        m_bus.send(message);
    }

    bool registered = false;
    FakeLogindManager manager;
    FakeLogindSession session;

private:
    QDBusConnection m_bus;
};

TEST(SystemEventWatcherDisplay, ABurstOfScreenChangesIsReportedOnceAfterItsQuietPeriod)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect geometry = screen->geometry();
    const QRect available = screen->availableGeometry();
    LinuxSystemEventWatcher watcher({/*displayQuietMs=*/100, QStringLiteral("unix:path=/nonexistent")});
    watcher.start();
    QSignalSpy displays(&watcher, &LinuxSystemEventWatcher::sigDisplayChanged);

    // What the platform plug-in reports when a monitor changes mode: geometry, then dpi, twice.
    for (int i = 1; i <= 2; ++i) {
        const QRect grown = geometry.adjusted(0, 0, 100 * i, 50 * i);
        QWindowSystemInterface::handleScreenGeometryChange(screen, grown, grown);
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, 96 + 48 * i, 96 + 48 * i);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    EXPECT_EQ(displays.count(), 0); // still within the quiet period
    ASSERT_TRUE(displays.wait(3000));
    QTest::qWait(300); // a second report would come one quiet period after the first
    EXPECT_EQ(displays.count(), 1);

    // Stopped: changes go unreported.
    watcher.stop();
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, available);
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, 96, 96);
    QWindowSystemInterface::flushWindowSystemEvents();
    EXPECT_FALSE(displays.wait(300));
    EXPECT_EQ(screen->geometry(), geometry);
}

TEST(SystemEventWatcherSession, UnlocksOfTheOwnLogindSessionAreReported)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    FakeLogind logind(bus.address());
    ASSERT_TRUE(logind.registered);
    LinuxSystemEventWatcher watcher({100, bus.address()});
    QSignalSpy unlocks(&watcher, &LinuxSystemEventWatcher::sigSystemSessionUnlocked);
    watcher.start();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return watcher.isSessionWatchReady(); }, 5000));
    EXPECT_EQ(watcher.sessionPath(), kSessionPath);
    EXPECT_EQ(logind.manager.asked, QStringList{"auto"});

    // Locking says nothing; another session's unlock is not ours. The signals of one sender
    // arrive in order, so each awaited report comes after everything sent before it.
    logind.signal(kSessionPath, "Lock");
    logind.signal(kOtherSessionPath, "Unlock");
    logind.propertiesChanged(kSessionPath, "org.freedesktop.login1.Session", {{"LockedHint", true}});
    logind.signal(kSessionPath, "Unlock");
    ASSERT_TRUE(QTest::qWaitFor([&]() { return unlocks.count() >= 1; }, 5000));
    // A locker that unlocks by itself only clears the hint; other properties and interfaces
    // do not count.
    logind.propertiesChanged(kSessionPath, "org.freedesktop.login1.Session", {{"Active", false}});
    logind.propertiesChanged(kSessionPath, "org.example.Other", {{"LockedHint", false}});
    logind.propertiesChanged(kOtherSessionPath, "org.freedesktop.login1.Session", {{"LockedHint", false}});
    logind.propertiesChanged(kSessionPath, "org.freedesktop.login1.Session", {{"LockedHint", false}});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return unlocks.count() >= 2; }, 5000));
    QTest::qWait(200); // a wrongly taken signal would have arrived by now
    EXPECT_EQ(unlocks.count(), 2);

    watcher.stop();
    logind.signal(kSessionPath, "Unlock");
    EXPECT_FALSE(unlocks.wait(300));
}

TEST(SystemEventWatcherSession, WithoutLogindTheWatcherSaysSoAndRunsOn)
{
    PrivateBus bus; // a bus where nobody owns logind's name
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    LogCapture log;
    LinuxSystemEventWatcher watcher({100, bus.address()});
    watcher.start();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return watcher.isSessionWatchReady(); }, 5000));
    EXPECT_TRUE(watcher.sessionPath().isEmpty());
    EXPECT_EQ(log.count("session unlocks are not reported"), 1);

    // The screens are still watched.
    QSignalSpy displays(&watcher, &LinuxSystemEventWatcher::sigDisplayChanged);
    QScreen* screen = QGuiApplication::primaryScreen();
    emit screen->geometryChanged(screen->geometry());
    EXPECT_TRUE(displays.wait(3000));
}

} // namespace

#include "SystemEventWatcherTest.moc"
