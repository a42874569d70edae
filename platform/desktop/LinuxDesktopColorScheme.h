#pragma once

#include "platform/desktop/DesktopColorScheme.h"

#include <QString>

#include <memory>

class QDBusVariant;

namespace velmo::platform {

class GnomeColorSchemeSetting;

// The colour scheme from the XDG desktop portal ("color-scheme" of "org.freedesktop.appearance",
// followed through its SettingChanged signal) on the session bus; without a portal that knows
// it, in a GNOME session, GNOME's own "color-scheme" setting; without either, Unknown.
class VELMOPLATFORMDESKTOP_EXPORT LinuxDesktopColorScheme : public DesktopColorScheme
{
    Q_OBJECT
public:
    struct Options
    {
        QString busAddress;       // where the portal is reached; empty: the session bus
        int readTimeoutMs = 1500; // the first answer of a portal that is still starting
        bool gnomeFallback = true;
    };

    // The options of the program's own: GNOME's setting is asked only in a GNOME session, where it
    // means something; elsewhere GSettings is not loaded at all.
    static Options sessionOptions();
    // Whether XDG_CURRENT_DESKTOP's value ("ubuntu:GNOME", "KDE" ...) names a GNOME session.
    static bool isGnomeSession(const QString& currentDesktop);

    LinuxDesktopColorScheme();
    explicit LinuxDesktopColorScheme(Options options);
    ~LinuxDesktopColorScheme() override;

    Scheme scheme() override;

    // Where the scheme comes from once asked: "portal", "gnome" or empty.
    QString source() const { return m_source; }
    // The portal's value ("color-scheme": 0 no preference, 1 dark, 2 light, others as 0).
    static Scheme fromPortalValue(uint value);
    // GNOME's value ("default", "prefer-dark", "prefer-light").
    static Scheme fromGnomeValue(const QString& value);

private slots:
    void onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void start();
    bool readPortal();
    void followGnomeSetting();
    void setScheme(Scheme scheme);

    Options m_options;
    bool m_started = false;
    bool m_following = false; // the first answer is in
    QString m_busName;
    QString m_source;
    Scheme m_scheme = Unknown;
    std::unique_ptr<GnomeColorSchemeSetting> m_gnome;
};

} // namespace velmo::platform
