#pragma once

#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <QString>

// The portal's settings: only the appearance's "color-scheme" (a uint). ReadOne is left out when
// the object plays a portal of the first interface version, which knew Read alone.
class PortalSettingsObject : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    PortalSettingsObject(uint colorScheme, bool withReadOne)
        : m_colorScheme(colorScheme), m_withReadOne(withReadOne)
    {
    }

    // Stores the value and tells the bus, as the portal does.
    void setColorScheme(uint value);

public slots:
    QDBusVariant ReadOne(const QString& group, const QString& key);
    QDBusVariant Read(const QString& group, const QString& key);

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    bool known(const QString& group, const QString& key);

    uint m_colorScheme;
    bool m_withReadOne;
};
