#include "AccessibleTree.h"

#include "VelmoCopy.h"
#include "support/AtSpiRef.h"
#include "support/ChildProcess.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QTest>
#include <QUuid>

namespace appx11 {

namespace {

using AccessibleRef = velmo::test::AtSpiRef;

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kRoot = "/org/a11y/atspi/accessible/root";
// AT-SPI state bit of an object that is on the screen now.
constexpr int kStateShowing = 25;
// Deep enough for the settings window's pages; a tree is never searched further.
constexpr int kMaxDepth = 24;

QDBusMessage call(QDBusConnection& bus, const QString& service, const QString& path, const char* interface,
                  const char* method, const QVariantList& args = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, QLatin1String(interface),
                                                          QLatin1String(method));
    message.setArguments(args);
    return bus.call(message, QDBus::Block, 5000);
}

} // namespace

AccessibilityBus::AccessibilityBus(const QByteArray& display) : m_display(display)
{
    m_published = m_bus.isRunning() &&
                  xprop({QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("AT_SPI_BUS"), QStringLiteral("8s"),
                         QStringLiteral("-set"), QStringLiteral("AT_SPI_BUS"), m_bus.address()});
}

AccessibilityBus::~AccessibilityBus()
{
    if (m_published) {
        xprop({QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("AT_SPI_BUS")});
    }
}

bool AccessibilityBus::xprop(const QStringList& args) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!m_display.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    }
    return velmo::test::runChild(QStringLiteral("xprop"), args, env).exitCode == 0;
}

void AccessibilityBus::prepare(VelmoCopy& velmo) const
{
    velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    velmo.setEnv(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
}

AccessibleTree::AccessibleTree(const QString& busAddress, qint64 pid)
    : m_connectionName(QStringLiteral("atspi-") + QUuid::createUuid().toString(QUuid::WithoutBraces)), m_pid(pid)
{
    qDBusRegisterMetaType<AccessibleRef>();
    qDBusRegisterMetaType<QList<AccessibleRef>>();
    QDBusConnection::connectToBus(busAddress, m_connectionName);
}

AccessibleTree::~AccessibleTree()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool AccessibleTree::findService()
{
    if (!m_service.isEmpty()) {
        return true;
    }
    QDBusConnection bus(m_connectionName);
    if (!bus.isConnected()) {
        return false;
    }
    for (const QString& name : bus.interface()->registeredServiceNames().value()) {
        if (name.startsWith(QLatin1Char(':')) && bus.interface()->servicePid(name).value() == uint(m_pid)) {
            const QDBusMessage children = call(bus, name, QLatin1String(kRoot), kAccessible, "GetChildren");
            if (children.type() == QDBusMessage::ReplyMessage) {
                m_service = name;
                return true;
            }
        }
    }
    return false;
}

void AccessibleTree::collect(const QString& path, const QString& prefix, QList<AccessibleObject>* found, int depth)
{
    QDBusConnection bus(m_connectionName);
    const QDBusMessage state = call(bus, m_service, path, kAccessible, "GetState");
    quint64 states = 0;
    if (state.type() == QDBusMessage::ReplyMessage && !state.arguments().isEmpty()) {
        QList<uint> bits;
        state.arguments().first().value<QDBusArgument>() >> bits;
        states = bits.size() >= 2 ? (quint64(bits.at(1)) << 32) | bits.at(0) : bits.value(0);
        if (path != QLatin1String(kRoot) && !(states & (quint64(1) << kStateShowing))) {
            return; // hidden, and so is everything below it
        }
    }
    const QDBusMessage nameReply = call(bus, m_service, path, "org.freedesktop.DBus.Properties", "Get",
                                        {QLatin1String(kAccessible), QStringLiteral("Name")});
    const QString name = nameReply.arguments().isEmpty()
                             ? QString()
                             : nameReply.arguments().first().value<QDBusVariant>().variant().toString();
    if (!name.isEmpty() && name.startsWith(prefix)) {
        AccessibleObject object;
        object.name = name;
        object.states = states;
        const QDBusMessage role = call(bus, m_service, path, kAccessible, "GetRole");
        object.role = role.arguments().isEmpty() ? 0 : role.arguments().first().toUInt();
        const QDBusMessage extents =
            call(bus, m_service, path, "org.a11y.atspi.Component", "GetExtents", {QVariant::fromValue(uint(0))});
        if (!extents.arguments().isEmpty()) {
            int x = 0, y = 0, w = 0, h = 0;
            const QDBusArgument argument = extents.arguments().first().value<QDBusArgument>();
            argument.beginStructure();
            argument >> x >> y >> w >> h;
            argument.endStructure();
            object.place = QRect(x, y, w, h);
        }
        found->append(object);
    }
    if (depth >= kMaxDepth) {
        return;
    }
    const QDBusMessage children = call(bus, m_service, path, kAccessible, "GetChildren");
    if (children.type() != QDBusMessage::ReplyMessage || children.arguments().isEmpty()) {
        return;
    }
    QList<AccessibleRef> refs;
    children.arguments().first().value<QDBusArgument>() >> refs;
    for (const AccessibleRef& ref : refs) {
        collect(ref.path.path(), prefix, found, depth + 1);
    }
}

QList<AccessibleObject> AccessibleTree::find(const QString& prefix)
{
    QList<AccessibleObject> found;
    if (findService()) {
        collect(QLatin1String(kRoot), prefix, &found, 0);
    }
    return found;
}

std::optional<AccessibleObject> AccessibleTree::waitFor(const QString& name, uint role, int timeoutMs)
{
    std::optional<AccessibleObject> result;
    (void)QTest::qWaitFor(
        [&] {
            for (const AccessibleObject& object : find(name)) {
                if (object.name == name && (role == 0 || object.role == role) && object.place.isValid()) {
                    result = object;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return result;
}

std::optional<AccessibleObject> AccessibleTree::waitForPrefix(const QString& prefix, uint role, int timeoutMs)
{
    std::optional<AccessibleObject> result;
    (void)QTest::qWaitFor(
        [&] {
            for (const AccessibleObject& object : find(prefix)) {
                if (role == 0 || object.role == role) {
                    result = object;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return result;
}

QStringList AccessibleTree::shownNames()
{
    QStringList names;
    for (const AccessibleObject& object : find(QString())) {
        names << QStringLiteral("%1 (role %2)").arg(object.name).arg(object.role);
    }
    return names;
}

} // namespace appx11
