#include "AccessibleControls.h"

#include "VelmoX11Session.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>

namespace recprogram {

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
// Real trees of the program nest far less deep.
constexpr int kMaxDepth = 16;
constexpr int kCallTimeoutMs = 5000;

QDBusMessage call(QDBusConnection& connection, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& args = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(args);
    return connection.call(message, QDBus::Block, kCallTimeoutMs);
}

QString connectionName()
{
    static int next = 0;
    return QStringLiteral("recprogram-atspi-%1").arg(next++);
}

} // namespace

AccessibleControls::AccessibleControls()
    : m_connection(QDBusConnection::connectToBus(m_bus.address(), connectionName()))
{
    if (m_bus.isRunning()) {
        shotx11::run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                               QStringLiteral("AT_SPI_BUS"), QStringLiteral("8s"),
                                               QStringLiteral("-set"), QStringLiteral("AT_SPI_BUS"), m_bus.address()});
    }
}

AccessibleControls::~AccessibleControls()
{
    shotx11::run(QStringLiteral("xprop"),
                 {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("AT_SPI_BUS")});
    QDBusConnection::disconnectFromBus(m_connection.name());
}

void AccessibleControls::prepare(shotx11::VelmoUnderTest& velmo) const
{
    // Qt looks for the accessibility bus only with a session bus; this one serves as both.
    velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    velmo.setEnv(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

QStringList AccessibleControls::connectionsOf(qint64 pid)
{
    QStringList found;
    const QStringList names = m_connection.interface()->registeredServiceNames().value();
    for (const QString& name : names) {
        if (name.startsWith(QLatin1Char(':')) && m_connection.interface()->servicePid(name).value() == uint(pid)) {
            found << name;
        }
    }
    return found;
}

AccessibleControls::Control AccessibleControls::find(qint64 pid, const QString& name)
{
    // The bus is the program's session bus as well: only one of its connections holds the tree.
    for (const QString& service : connectionsOf(pid)) {
        const Control found = search(service, kRoot, name, 0);
        if (!found.isNull()) {
            return found;
        }
    }
    return {};
}

AccessibleControls::Control AccessibleControls::search(const QString& service, const QString& path,
                                                       const QString& name, int depth)
{
    if (nameOf({service, path}) == name) {
        return {service, path};
    }
    if (depth >= kMaxDepth) {
        return {};
    }
    const QDBusMessage reply = call(m_connection, service, path, kAccessible, QStringLiteral("GetChildren"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    QStringList children;
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString childService;
        QDBusObjectPath childPath;
        list.beginStructure();
        list >> childService >> childPath;
        list.endStructure();
        children << childPath.path();
    }
    list.endArray();
    for (const QString& child : children) {
        const Control found = search(service, child, name, depth + 1);
        if (!found.isNull()) {
            return found;
        }
    }
    return {};
}

AccessibleControls::Control AccessibleControls::waitFor(qint64 pid, const QString& name, int timeoutMs)
{
    Control control;
    const bool placed = QTest::qWaitFor(
        [&] {
            control = find(pid, name);
            return !control.isNull() && extentsOf(control).isValid();
        },
        timeoutMs);
    return placed ? control : Control{};
}

QString AccessibleControls::nameOf(const Control& control)
{
    if (control.isNull()) {
        return {};
    }
    const QDBusMessage reply =
        call(m_connection, control.service, control.path, QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

QRect AccessibleControls::extentsOf(const Control& control)
{
    if (control.isNull()) {
        return {};
    }
    // Coordinate type 0: the screen's.
    const QDBusMessage reply = call(m_connection, control.service, control.path,
                                    QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"),
                                    {QVariant::fromValue(uint(0))});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    const QDBusArgument extents = reply.arguments().first().value<QDBusArgument>();
    extents.beginStructure();
    extents >> x >> y >> width >> height;
    extents.endStructure();
    return QRect(x, y, width, height);
}

QRect AccessibleControls::settledExtentsOf(const Control& control, int timeoutMs)
{
    QRect now;
    const bool settled = QTest::qWaitFor(
        [&] {
            const QRect before = now;
            QTest::qWait(150);
            now = extentsOf(control);
            return now.isValid() && now == before;
        },
        timeoutMs);
    return settled ? now : QRect();
}

} // namespace recprogram
