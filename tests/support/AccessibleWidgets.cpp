#include "support/AccessibleWidgets.h"

#include "support/ChildProcess.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QPair>
#include <QUuid>

namespace velmo::test {

namespace {

constexpr int kCallTimeoutMs = 2000;
// Deep enough for a window's widgets, bounded for a tree that loops.
constexpr int kMaxNodes = 4000;
constexpr quint32 kStateShowing = 25;
const char kAccessible[] = "org.a11y.atspi.Accessible";
const char kNullPath[] = "/org/a11y/atspi/null";

using Node = QPair<QString, QString>; // service, path

QDBusMessage call(const QDBusConnection& bus, const Node& node, const QString& interface,
                  const QString& method, const QList<QVariant>& args = {})
{
    QDBusMessage m = QDBusMessage::createMethodCall(node.first, node.second, interface, method);
    m.setArguments(args);
    return bus.call(m, QDBus::Block, kCallTimeoutMs);
}

bool answered(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

QList<Node> children(const QDBusConnection& bus, const Node& node)
{
    QList<Node> out;
    const QDBusMessage reply = call(bus, node, QLatin1String(kAccessible), QStringLiteral("GetChildren"));
    if (!answered(reply)) {
        return out;
    }
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        QString service;
        QDBusObjectPath path;
        arg.beginStructure();
        arg >> service >> path;
        arg.endStructure();
        if (path.path() != QLatin1String(kNullPath)) {
            out << Node{service, path.path()};
        }
    }
    arg.endArray();
    return out;
}

QString nameOf(const QDBusConnection& bus, const Node& node)
{
    const QDBusMessage reply =
        call(bus, node, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {QLatin1String(kAccessible), QStringLiteral("Name")});
    return answered(reply) ? reply.arguments().first().value<QDBusVariant>().variant().toString() : QString();
}

bool showing(const QDBusConnection& bus, const Node& node)
{
    const QDBusMessage reply = call(bus, node, QLatin1String(kAccessible), QStringLiteral("GetState"));
    if (!answered(reply)) {
        return false;
    }
    QList<quint32> words;
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    arg >> words;
    return !words.isEmpty() && (words.first() & (1u << kStateShowing));
}

QRect extentsOf(const QDBusConnection& bus, const Node& node)
{
    const QDBusMessage reply = call(bus, node, QStringLiteral("org.a11y.atspi.Component"),
                                    QStringLiteral("GetExtents"), {QVariant::fromValue(quint32(0))});
    if (!answered(reply)) {
        return {};
    }
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    arg.beginStructure();
    arg >> x >> y >> w >> h;
    arg.endStructure();
    return QRect(x, y, w, h);
}

} // namespace

AccessibleWidgets::AccessibleWidgets()
    : mConnectionName(QStringLiteral("velmo-test-a11y-") + QUuid::createUuid().toString(QUuid::Id128))
{
    if (mBus.isRunning()) {
        runChild(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("AT_SPI_BUS"),
                  QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("AT_SPI_BUS"),
                  mBus.address()});
    }
}

AccessibleWidgets::~AccessibleWidgets()
{
    QDBusConnection::disconnectFromBus(mConnectionName);
    if (mBus.isRunning()) {
        runChild(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("AT_SPI_BUS")});
    }
}

QProcessEnvironment AccessibleWidgets::environment(QProcessEnvironment base) const
{
    // Qt looks for the accessibility bus only with a session bus to talk to.
    base.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), mBus.address());
    base.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return base;
}

QRect AccessibleWidgets::find(qint64 pid, const QString& name) const
{
    const QDBusConnection bus = QDBusConnection::connectToBus(mBus.address(), mConnectionName);
    if (!bus.isConnected()) {
        return {};
    }
    const QDBusMessage names =
        bus.call(QDBusMessage::createMethodCall(
                     QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                     QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames")),
                 QDBus::Block, kCallTimeoutMs);
    if (!answered(names)) {
        return {};
    }
    for (const QString& service : names.arguments().first().toStringList()) {
        if (!service.startsWith(QLatin1Char(':'))) {
            continue;
        }
        QDBusMessage pidCall = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        pidCall.setArguments({service});
        const QDBusMessage owner = bus.call(pidCall, QDBus::Block, kCallTimeoutMs);
        if (!answered(owner) || owner.arguments().first().toLongLong() != pid) {
            continue;
        }
        QList<Node> queue{Node{service, QStringLiteral("/org/a11y/atspi/accessible/root")}};
        for (int visited = 0; !queue.isEmpty() && visited < kMaxNodes; ++visited) {
            const Node node = queue.takeFirst();
            if (nameOf(bus, node) == name && showing(bus, node)) {
                return extentsOf(bus, node);
            }
            queue += children(bus, node);
        }
    }
    return {};
}

} // namespace velmo::test
