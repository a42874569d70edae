#include "platform/desktop/AtSpiAccessibilityTree.h"

#include "platform/desktop/x11/X11AtSpiBusAddress.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace velmo::platform {

namespace {

constexpr int kCallTimeoutMs = 250;
constexpr int kRetryBusMs = 1000;
const char kAtSpiConnectionName[] = "velmo-atspi";
const char kAccessible[] = "org.a11y.atspi.Accessible";
const char kComponent[] = "org.a11y.atspi.Component";
const char kNullPath[] = "/org/a11y/atspi/null";
const char kRootPath[] = "/org/a11y/atspi/accessible/root";
constexpr quint32 kScreenCoords = 0;

QDBusMessage call(const QDBusConnection& bus, const AccessibleNode& node, const char* interface,
                  const char* method, const QList<QVariant>& args = {})
{
    QDBusMessage m = QDBusMessage::createMethodCall(node.service, node.path, QLatin1String(interface),
                                                    QLatin1String(method));
    m.setArguments(args);
    return bus.call(m, QDBus::Block, kCallTimeoutMs);
}

bool ok(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

AccessibleNode readRef(const QDBusArgument& arg)
{
    AccessibleNode n;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> n.service >> path;
    arg.endStructure();
    n.path = path.path();
    if (n.path == QLatin1String(kNullPath)) {
        return {};
    }
    return n;
}

QVariant property(const QDBusConnection& bus, const AccessibleNode& node, const char* name)
{
    const QDBusMessage reply = call(bus, node, "org.freedesktop.DBus.Properties", "Get",
                                    {QLatin1String(kAccessible), QLatin1String(name)});
    if (!ok(reply)) {
        return {};
    }
    return reply.arguments().first().value<QDBusVariant>().variant();
}

} // namespace

AtSpiAccessibilityTree::AtSpiAccessibilityTree() = default;
AtSpiAccessibilityTree::~AtSpiAccessibilityTree() = default;

// The order the AT-SPI client library keeps, so the probe reads the bus that the programs on
// this display registered on: the environment's address, then the one the launcher put on the
// display's root window, and only then the session bus's launcher, which may belong to another
// display (a nested or virtual X server, a forwarded one).
QString AtSpiAccessibilityTree::busAddress()
{
    const QString fromEnvironment = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString fromDisplay = atSpiBusAddressFromRoot();
    if (!fromDisplay.isEmpty()) {
        return fromDisplay;
    }
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        return {};
    }
    const QDBusMessage m =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage reply = session.call(m, QDBus::Block, 1000);
    return ok(reply) ? reply.arguments().first().toString() : QString();
}

std::optional<QDBusConnection> AtSpiAccessibilityTree::bus()
{
    QMutexLocker lock(&m_mutex);
    if (m_bus && m_bus->isConnected()) {
        return m_bus;
    }
    if (m_bus) {
        // The bus went (its launcher ended or restarted): a named connection stays cached until
        // it is dropped, and connecting again under the name would hand back the dead one.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QLatin1String(kAtSpiConnectionName));
        m_lastTry.invalidate();
    }
    if (m_lastTry.isValid() && m_lastTry.elapsed() < kRetryBusMs) {
        return std::nullopt;
    }
    m_lastTry.start();
    const QString address = busAddress();
    if (address.isEmpty()) {
        return std::nullopt;
    }
    QDBusConnection a11y = QDBusConnection::connectToBus(address, QLatin1String(kAtSpiConnectionName));
    if (!a11y.isConnected()) {
        QDBusConnection::disconnectFromBus(QLatin1String(kAtSpiConnectionName));
        return std::nullopt;
    }
    m_bus = a11y;
    return m_bus;
}

QList<AccessibleNode> AtSpiAccessibilityTree::children(const QDBusConnection& bus, const AccessibleNode& node)
{
    QList<AccessibleNode> out;
    const QDBusMessage reply = call(bus, node, kAccessible, "GetChildren");
    if (!ok(reply)) {
        return out;
    }
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        const AccessibleNode child = readRef(arg);
        if (!child.isNull()) {
            out << child;
        }
    }
    arg.endArray();
    return out;
}

AccessibleNode AtSpiAccessibilityTree::windowNode(const DesktopWindow& window)
{
    if (window.pid == 0) {
        return {};
    }
    const auto a11y = bus();
    if (!a11y) {
        return {};
    }
    const QDBusMessage names =
        a11y->call(QDBusMessage::createMethodCall(
                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames")),
                   QDBus::Block, kCallTimeoutMs);
    if (!ok(names)) {
        return {};
    }
    AccessibleNode best;
    qint64 bestScore = -1;
    for (const QString& name : names.arguments().first().toStringList()) {
        if (!name.startsWith(QLatin1Char(':'))) {
            continue;
        }
        QDBusMessage pidCall = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
        pidCall.setArguments({name});
        const QDBusMessage pid = a11y->call(pidCall, QDBus::Block, kCallTimeoutMs);
        if (!ok(pid) || pid.arguments().first().toLongLong() != window.pid) {
            continue;
        }
        // The program's frames are the children of its application object; the frame of this
        // window is the one that covers most of it, a same-titled one winning ties.
        for (const AccessibleNode& frame : children(*a11y, AccessibleNode{name, QLatin1String(kRootPath)})) {
            const auto rect = extents(frame);
            if (!rect || rect->isEmpty()) {
                continue;
            }
            const QRect common = rect->intersected(window.frame);
            if (common.isEmpty()) {
                continue;
            }
            qint64 score =
                qint64(common.width()) * common.height() * 2 -
                (qint64(rect->width()) * rect->height() - qint64(common.width()) * common.height());
            if (this->name(frame) == window.title) {
                score += 1;
            }
            if (score > bestScore) {
                bestScore = score;
                best = frame;
            }
        }
    }
    return best;
}

std::optional<QRect> AtSpiAccessibilityTree::extents(const AccessibleNode& node)
{
    const auto a11y = bus();
    if (!a11y || node.isNull()) {
        return std::nullopt;
    }
    const QDBusMessage reply =
        call(*a11y, node, kComponent, "GetExtents", {QVariant::fromValue(kScreenCoords)});
    if (!ok(reply)) {
        return std::nullopt;
    }
    const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    arg.beginStructure();
    arg >> x >> y >> w >> h;
    arg.endStructure();
    return QRect(x, y, w, h);
}

int AtSpiAccessibilityTree::childCount(const AccessibleNode& node)
{
    const auto a11y = bus();
    if (!a11y || node.isNull()) {
        return -1;
    }
    const QVariant v = property(*a11y, node, "ChildCount");
    return v.isValid() ? v.toInt() : -1;
}

AccessibleNode AtSpiAccessibilityTree::childAt(const AccessibleNode& node, const QPoint& screenPos,
                                               bool* success)
{
    *success = false;
    const auto a11y = bus();
    if (!a11y || node.isNull()) {
        return {};
    }
    const QDBusMessage reply = call(*a11y, node, kComponent, "GetAccessibleAtPoint",
                                    {screenPos.x(), screenPos.y(), QVariant::fromValue(kScreenCoords)});
    if (!ok(reply)) {
        return {};
    }
    *success = true;
    return readRef(reply.arguments().first().value<QDBusArgument>());
}

AccessibleNode AtSpiAccessibilityTree::parent(const AccessibleNode& node)
{
    const auto a11y = bus();
    if (!a11y || node.isNull()) {
        return {};
    }
    const QVariant v = property(*a11y, node, "Parent");
    if (!v.isValid()) {
        return {};
    }
    const AccessibleNode up = readRef(v.value<QDBusArgument>());
    // The application object is the top: the window's frame has no parent worth showing.
    if (up.path == QLatin1String(kRootPath)) {
        return {};
    }
    return up;
}

QString AtSpiAccessibilityTree::name(const AccessibleNode& node)
{
    const auto a11y = bus();
    if (!a11y || node.isNull()) {
        return {};
    }
    return property(*a11y, node, "Name").toString();
}

} // namespace velmo::platform
