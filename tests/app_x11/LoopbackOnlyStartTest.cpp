// The program started as a user starts it, watched with strace: with the test environment's
// service address every connection it opens stays on this machine (loopback or a local socket) and
// its start-up upgrade check reaches the loopback server it was pointed at; with no environment at
// all it looks no name up and connects to nothing beyond this machine.
#include "VelmoCopy.h"
#include "support/LoopbackHttpServer.h"
#include "support/PackageSigner.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using appx11::VelmoCopy;

namespace {

// strace cannot watch a process that something else already traces.
bool tracedAlready()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QRegularExpression tracer(QStringLiteral("^TracerPid:\\s*(\\d+)"),
                                    QRegularExpression::MultilineOption);
    return tracer.match(QString::fromLatin1(status.readAll())).captured(1).toInt() != 0;
}

// The addresses of strace's lines that go to the network, as "family address".
QStringList networkAddresses(const QString& trace)
{
    QStringList found;
    const QRegularExpression inet(
        QStringLiteral(R"re(sa_family=AF_INET, sin_port=htons\(\d+\), sin_addr=inet_addr\("([^"]+)"\))re"));
    const QRegularExpression inet6(
        QStringLiteral(R"re(sa_family=AF_INET6, .*inet_pton\(AF_INET6, "([^"]+)")re"));
    const QRegularExpression family(QStringLiteral("sa_family=(AF_[A-Z0-9]+)"));
    for (const QString& line : trace.split(QLatin1Char('\n'))) {
        const QString kind = family.match(line).captured(1);
        if (kind.isEmpty() || kind == QLatin1String("AF_UNIX") || kind == QLatin1String("AF_UNSPEC") ||
            kind == QLatin1String("AF_NETLINK")) {
            continue; // local sockets, a socket's disconnect, the kernel
        }
        if (kind == QLatin1String("AF_INET")) {
            found << QStringLiteral("AF_INET ") + inet.match(line).captured(1);
        } else if (kind == QLatin1String("AF_INET6")) {
            found << QStringLiteral("AF_INET6 ") + inet6.match(line).captured(1);
        } else {
            found << kind + QLatin1Char(' ') + line;
        }
    }
    return found;
}

bool isLoopback(const QString& address)
{
    return address.startsWith(QLatin1String("AF_INET 127.")) || address == QLatin1String("AF_INET6 ::1") ||
           address == QLatin1String("AF_INET6 ::ffff:127.0.0.1");
}

// Lines of the trace that ask a name server or the system's resolver, wherever it listens
// (systemd-resolved answers on 127.0.0.53, which loopback alone would let pass).
QStringList nameLookups(const QString& trace)
{
    QStringList found;
    const QRegularExpression lookup(QStringLiteral(R"re(htons\(53\)|/run/systemd/resolve/|nscd/socket)re"));
    for (const QString& line : trace.split(QLatin1Char('\n'))) {
        if (lookup.match(line).hasMatch()) {
            found << line;
        }
    }
    return found;
}

// Starts the copy under strace, watching every connection and datagram it (or a child) sends.
bool startTraced(VelmoCopy& velmo, const QString& traceFile)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        return false;
    }
    // A sanitized program's leak check cannot run traced (it stops the program's threads with
    // ptrace itself) and would end the program with an error; its leaks are the other tests' part.
    velmo.setEnv(QStringLiteral("ASAN_OPTIONS"), qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
    return velmo.start({}, {strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), traceFile,
                            QStringLiteral("-e"), QStringLiteral("trace=connect,sendto,sendmsg,sendmmsg"),
                            QStringLiteral("--")});
}

QString readTrace(const QString& traceFile)
{
    QFile file(traceFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(VelmoProgram, AStartConnectsToNothingButThisMachine)
{
    if (tracedAlready()) {
        GTEST_SKIP() << "this test is itself traced; strace cannot watch the program";
    }
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) << "strace (scripts/deps) is missing";
    velmo::test::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    const velmo::test::PackageSigner& maker = velmo::test::makerKeys();
    ASSERT_TRUE(maker.ok()) << maker.error().toStdString();
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo.setEnv(QStringLiteral("VELMO_UPGRADE_ROOT"), server.url(QString()));
    velmo.setEnv(QStringLiteral("VELMO_UPGRADE_PUBLIC_KEY"), maker.publicKey());
    const QString traceFile = velmo.tempPath(QStringLiteral("connections.trace"));
    ASSERT_TRUE(startTraced(velmo, traceFile));
    ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
    // The delayed start-up asks the upgrade service for a new version.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() {
            for (const velmo::test::HttpRequest& request : server.requests()) {
                if (request.path().startsWith("/api/check/")) {
                    return true;
                }
            }
            return false;
        },
        30000))
        << velmo.log().toStdString();
    velmo.quitAndReadLog();
    ASSERT_EQ(velmo.primary().state(), QProcess::NotRunning);

    const QString trace = readTrace(traceFile);
    // The watch saw the program at work: its X server and the loopback server.
    EXPECT_TRUE(trace.contains(QStringLiteral("sa_family=AF_UNIX"))) << trace.left(4000).toStdString();
    const QStringList addresses = networkAddresses(trace);
    EXPECT_TRUE(addresses.contains(QStringLiteral("AF_INET 127.0.0.1")));
    for (const QString& address : addresses) {
        EXPECT_TRUE(isLoopback(address)) << address.toStdString();
    }
}

// A copy started with nothing set (no service address, no key: what a user gets) passes the
// moment its upgrade check would ask, and at no point looks up a name or leaves this machine.
TEST(VelmoProgram, ADefaultStartLooksNothingUpAndConnectsNowhere)
{
    if (tracedAlready()) {
        GTEST_SKIP() << "this test is itself traced; strace cannot watch the program";
    }
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) << "strace (scripts/deps) is missing";
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    QProcessEnvironment env = velmo.env();
    for (const QString& name : env.keys()) {
        if (name.startsWith(QLatin1String("VELMO_"))) {
            velmo.unsetEnv(name);
        }
    }
    // No session bus to start one for: its address is a local socket that is not there.
    velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/velmo-no-bus"));
    const QString traceFile = velmo.tempPath(QStringLiteral("connections.trace"));
    ASSERT_TRUE(startTraced(velmo, traceFile));
    ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
    EXPECT_TRUE(velmo.waitLog(QStringLiteral("Updates are not set up for this copy"), 30000))
        << velmo.log().toStdString();
    velmo.quitAndReadLog();
    ASSERT_EQ(velmo.primary().state(), QProcess::NotRunning);

    const QString trace = readTrace(traceFile);
    EXPECT_TRUE(trace.contains(QStringLiteral("sa_family=AF_UNIX"))) << trace.left(4000).toStdString();
    EXPECT_EQ(nameLookups(trace), QStringList());
    for (const QString& address : networkAddresses(trace)) {
        EXPECT_TRUE(isLoopback(address)) << address.toStdString();
    }
}

} // namespace
