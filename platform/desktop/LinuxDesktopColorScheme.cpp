#include "platform/desktop/LinuxDesktopColorScheme.h"

#include "platform/desktop/GnomeColorSchemeSetting.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDebug>
#include <QMetaEnum>

namespace velmo::platform {

namespace {

const QString kColorSchemePortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kColorSchemePortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kColorSchemeSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kColorSchemeGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");
const QString kColorSchemeBusName = QStringLiteral("velmo-color-scheme");

// Read answers a variant inside a variant, ReadOne the variant itself.
QVariant unwrappedSetting(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    return value;
}

const char* schemeName(DesktopColorScheme::Scheme scheme)
{
    return QMetaEnum::fromType<DesktopColorScheme::Scheme>().valueToKey(scheme);
}

} // namespace

LinuxDesktopColorScheme::LinuxDesktopColorScheme() : LinuxDesktopColorScheme(sessionOptions()) {}

LinuxDesktopColorScheme::LinuxDesktopColorScheme(Options options) : m_options(std::move(options)) {}

LinuxDesktopColorScheme::~LinuxDesktopColorScheme()
{
    if (!m_busName.isEmpty()) {
        QDBusConnection(m_busName).disconnect(kColorSchemePortal, kColorSchemePortalPath,
                                              kColorSchemeSettings, QStringLiteral("SettingChanged"), this,
                                              SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
        if (m_busName == kColorSchemeBusName) {
            QDBusConnection::disconnectFromBus(m_busName);
        }
    }
}

DesktopColorScheme::Scheme LinuxDesktopColorScheme::scheme()
{
    start();
    return m_scheme;
}

LinuxDesktopColorScheme::Options LinuxDesktopColorScheme::sessionOptions()
{
    Options options;
    options.gnomeFallback = isGnomeSession(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    return options;
}

bool LinuxDesktopColorScheme::isGnomeSession(const QString& currentDesktop)
{
    // GNOME's own sessions and those built on its settings (Budgie, GNOME Flashback, Unity).
    for (const QString& name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (name.startsWith(QLatin1String("GNOME"), Qt::CaseInsensitive) ||
            name.compare(QLatin1String("Unity"), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

DesktopColorScheme::Scheme LinuxDesktopColorScheme::fromPortalValue(uint value)
{
    switch (value) {
    case 1:
        return PreferDark;
    case 2:
        return PreferLight;
    default:
        return NoPreference;
    }
}

DesktopColorScheme::Scheme LinuxDesktopColorScheme::fromGnomeValue(const QString& value)
{
    if (value == QLatin1String("prefer-dark")) {
        return PreferDark;
    }
    if (value == QLatin1String("prefer-light")) {
        return PreferLight;
    }
    return NoPreference;
}

void LinuxDesktopColorScheme::start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    if (readPortal()) {
        m_source = QStringLiteral("portal");
    } else if (m_options.gnomeFallback) {
        followGnomeSetting();
    }
    qInfo().noquote() << "[LinuxDesktopColorScheme::start] Colour scheme" << schemeName(m_scheme) << "from"
                      << (m_source.isEmpty() ? QStringLiteral("nowhere") : m_source);
    m_following = true;
}

bool LinuxDesktopColorScheme::readPortal()
{
    QDBusConnection bus = m_options.busAddress.isEmpty()
                              ? QDBusConnection::sessionBus()
                              : QDBusConnection::connectToBus(m_options.busAddress, kColorSchemeBusName);
    if (!bus.isConnected()) {
        if (!m_options.busAddress.isEmpty()) {
            QDBusConnection::disconnectFromBus(kColorSchemeBusName);
        }
        return false;
    }
    // Listening first: a change between the read and the subscription would be lost.
    bus.connect(kColorSchemePortal, kColorSchemePortalPath, kColorSchemeSettings,
                QStringLiteral("SettingChanged"), this,
                SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
    m_busName = bus.name();
    // ReadOne came with the second version of the interface; older portals only know Read.
    QDBusMessage reply;
    for (const char* method : {"ReadOne", "Read"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(kColorSchemePortal, kColorSchemePortalPath,
                                                           kColorSchemeSettings, QLatin1String(method));
        call << kColorSchemeGroup << kColorSchemeKey;
        reply = bus.call(call, QDBus::Block, m_options.readTimeoutMs);
        if (reply.type() != QDBusMessage::ErrorMessage ||
            reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
            break;
        }
    }
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qInfo().noquote() << "[LinuxDesktopColorScheme::readPortal] No colour scheme from the desktop portal:"
                          << reply.errorName();
        return false;
    }
    bool ok = false;
    const uint value = unwrappedSetting(reply.arguments().constFirst()).toUInt(&ok);
    setScheme(ok ? fromPortalValue(value) : NoPreference);
    return true;
}

void LinuxDesktopColorScheme::followGnomeSetting()
{
    m_gnome = GnomeColorSchemeSetting::open();
    if (!m_gnome) {
        return;
    }
    m_source = QStringLiteral("gnome");
    m_gnome->setOnChanged([this]() { setScheme(fromGnomeValue(m_gnome->value())); });
    setScheme(fromGnomeValue(m_gnome->value()));
}

void LinuxDesktopColorScheme::onPortalSettingChanged(const QString& group, const QString& key,
                                                     const QDBusVariant& value)
{
    if (group != kColorSchemeGroup || key != kColorSchemeKey || m_source != QLatin1String("portal")) {
        return;
    }
    bool ok = false;
    const uint number = unwrappedSetting(value.variant()).toUInt(&ok);
    setScheme(ok ? fromPortalValue(number) : NoPreference);
}

void LinuxDesktopColorScheme::setScheme(Scheme scheme)
{
    if (scheme == m_scheme) {
        return;
    }
    m_scheme = scheme;
    if (m_following) {
        qInfo().noquote() << "[LinuxDesktopColorScheme::setScheme] The desktop's colour scheme is now"
                          << schemeName(scheme);
    }
    emit sigSchemeChanged(scheme);
}

} // namespace velmo::platform
