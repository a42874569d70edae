#pragma once

#include "platform/desktop/DesktopShell.h"

#include <QUrl>

#include <functional>

namespace velmo::platform {

// The freedesktop.org shell: desktop entries in the user's applications folder registered with
// xdg-mime, the file manager's org.freedesktop.FileManager1 interface on the session bus.
class LinuxDesktopShell : public DesktopShell
{
public:
    struct Options
    {
        QString applicationsFolder;               // empty: <XDG data home>/applications
        QString busAddress;                       // a bus of its own; empty: the session bus
        std::function<bool(const QUrl&)> openUrl; // empty: QDesktopServices::openUrl
        int toolTimeoutMs = 10000;
    };

    LinuxDesktopShell();
    explicit LinuxDesktopShell(Options options);

    bool registerUrlScheme(const QString& scheme, const QString& description,
                           const QString& programPath) override;
    bool setImagePinEntry(const QString& caption, const QString& programPath, bool add) override;
    bool revealFile(const QString& absolutePath) override;
    bool userIsAdministrator() override;
    // The Name of the desktop entry that xdg-mime reports as the type's default, in the
    // user's language where the entry has one.
    QString defaultApplicationName(const QString& mimeType) override;
    // The Name (localised for `locale`, e.g. "de_DE") of a desktop entry's text.
    static QString desktopEntryName(const QString& text, const QString& locale);

    QString applicationsFolder() const;
    static QString urlSchemeEntryName(const QString& scheme);
    static QString imagePinEntryName();

private:
    bool runTool(const QString& tool, const QStringList& args, QByteArray* output = nullptr) const;
    bool showItemOverDBus(const QUrl& file) const;

    Options m_options;
};

} // namespace velmo::platform
