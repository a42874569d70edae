#pragma once

#include "style/JuxStyleTheme.h"
#include "support/X11Stacking.h"

#include <QString>

#include <string>

#include <gtest/gtest.h>

namespace velmo::test {

// What an x11 test shows its windows over: openbox alone or with a compositing manager
// (xcompmgr), in the light or the dark theme. Header only: the tests that use it link JuxStyle.
struct DesktopLook
{
    bool compositor;
    JuxStyleTheme::ThemeMode theme;

    // "plain-light", "xcompmgr-dark" ...
    QString name() const
    {
        return QStringLiteral("%1-%2").arg(compositor ? QStringLiteral("xcompmgr") : QStringLiteral("plain"),
                                           theme == JuxStyleTheme::Dark ? QStringLiteral("dark")
                                                                        : QStringLiteral("light"));
    }
    // A picture's file name for the look: "<what>-plain-light.png".
    QString fileName(const QString& what) const { return QStringLiteral("%1-%2.png").arg(what, name()); }
};

// The four looks, for INSTANTIATE_TEST_SUITE_P with desktopLookTestName.
inline auto allDesktopLooks()
{
    return ::testing::Values(DesktopLook{false, JuxStyleTheme::Light}, DesktopLook{false, JuxStyleTheme::Dark},
                             DesktopLook{true, JuxStyleTheme::Light}, DesktopLook{true, JuxStyleTheme::Dark});
}

// "plain_light", "xcompmgr_dark" ...
inline std::string desktopLookTestName(const ::testing::TestParamInfo<DesktopLook>& info)
{
    return info.param.name().replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
}

// The compositing manager a look asks for, and its theme, while the object lives; the theme of
// before comes back after.
class DesktopLookSession
{
public:
    DesktopLookSession() = default;
    ~DesktopLookSession()
    {
        if (m_themed) {
            JuxStyleTheme::instance()->setThemeMode(m_previousTheme);
        }
    }
    DesktopLookSession(const DesktopLookSession&) = delete;
    DesktopLookSession& operator=(const DesktopLookSession&) = delete;

    // False, with the reason, when the compositing manager does not take over.
    bool start(const DesktopLook& look, QString* error)
    {
        if (look.compositor && !m_compositor.start(error)) {
            return false;
        }
        m_previousTheme = JuxStyleTheme::instance()->mode();
        m_themed = true;
        JuxStyleTheme::instance()->setThemeMode(look.theme);
        return true;
    }

private:
    CompositorSession m_compositor;
    JuxStyleTheme::ThemeMode m_previousTheme = JuxStyleTheme::Light;
    bool m_themed = false;
};

} // namespace velmo::test
