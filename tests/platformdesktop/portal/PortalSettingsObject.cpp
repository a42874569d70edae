#include "PortalSettingsObject.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
} // namespace

void PortalSettingsObject::setColorScheme(uint value)
{
    m_colorScheme = value;
    emit SettingChanged(kAppearance, kColorScheme, QDBusVariant(QVariant::fromValue(value)));
}

bool PortalSettingsObject::known(const QString& group, const QString& key)
{
    if (group == kAppearance && key == kColorScheme) {
        return true;
    }
    sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                   QStringLiteral("Requested setting not found"));
    return false;
}

QDBusVariant PortalSettingsObject::ReadOne(const QString& group, const QString& key)
{
    if (!m_withReadOne) {
        sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method ReadOne"));
        return {};
    }
    return known(group, key) ? QDBusVariant(QVariant::fromValue(m_colorScheme)) : QDBusVariant();
}

QDBusVariant PortalSettingsObject::Read(const QString& group, const QString& key)
{
    // The first version answers a variant inside the variant.
    return known(group, key)
               ? QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(m_colorScheme))))
               : QDBusVariant();
}
