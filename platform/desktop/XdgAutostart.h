#pragma once

#include "platform/desktop/LoginAutostart.h"

namespace velmo::platform {

// "<name>.desktop" in $XDG_CONFIG_HOME/autostart (default ~/.config/autostart), as the desktop
// environments of the XDG autostart specification start them at log-on.
class VELMOPLATFORMDESKTOP_EXPORT XdgAutostart : public LoginAutostart
{
public:
    // An empty folder means the user's autostart folder, looked up at each call.
    explicit XdgAutostart(QString folder = QString());

    bool setEntry(const QString& name, const QString& program, const QStringList& arguments) override;
    bool removeEntry(const QString& name) override;
    bool hasEntry(const QString& name) const override;

    QString entryPath(const QString& name) const;

    // The Exec value: the program always quoted, each argument quoted when it needs it, with the
    // escapes of the desktop entry format. Empty when an argument holds a line break or another
    // control character, which the format cannot carry.
    static QString execLine(const QString& program, const QStringList& arguments);

private:
    QString folder() const;

    QString mFolder;
};

} // namespace velmo::platform
