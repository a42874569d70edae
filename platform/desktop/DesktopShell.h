#pragma once

#include <QString>

namespace velmo::platform {

// The desktop shell's integration points: URL-scheme handlers, "open with" entries, showing a
// file in the file manager, and whether the user may administer the machine.
class DesktopShell
{
public:
    virtual ~DesktopShell();

    static DesktopShell& instance();
    static void setBackendForTest(DesktopShell* fake);
    // RFC 3986: a letter, then letters, digits, "+", "-" and ".".
    static bool isValidUrlScheme(const QString& scheme);

    // Links of the scheme start the program with the link as its one argument.
    virtual bool registerUrlScheme(const QString& scheme, const QString& description,
                                   const QString& programPath) = 0;
    // Adds (or removes) an entry that opens image files in the program with "--pin <file>".
    virtual bool setImagePinEntry(const QString& caption, const QString& programPath, bool add) = 0;
    // Opens the file manager on the file's folder, the file selected where the file manager can.
    virtual bool revealFile(const QString& absolutePath) = 0;
    virtual bool userIsAdministrator() = 0;
    // The display name of the desktop's default application for a MIME type; empty when none.
    virtual QString defaultApplicationName(const QString& mimeType);
};

} // namespace velmo::platform
