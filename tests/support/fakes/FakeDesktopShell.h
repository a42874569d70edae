#pragma once

#include "platform/desktop/DesktopShell.h"

#include <QList>
#include <QStringList>

namespace velmo::test {

// Records what the program asks of the desktop shell and answers as the test says.
class FakeDesktopShell : public velmo::platform::DesktopShell
{
public:
    FakeDesktopShell();
    ~FakeDesktopShell() override;
    void install();

    struct Scheme
    {
        QString scheme;
        QString description;
        QString program;
    };
    struct PinEntry
    {
        QString caption;
        QString program;
        bool add = false;
    };

    bool answer = true;
    bool administrator = false;
    int administratorQueries = 0;
    QList<Scheme> schemes;
    QList<PinEntry> pinEntries;
    QStringList revealed;

    bool registerUrlScheme(const QString& scheme, const QString& description,
                           const QString& programPath) override;
    bool setImagePinEntry(const QString& caption, const QString& programPath, bool add) override;
    bool revealFile(const QString& absolutePath) override;
    bool userIsAdministrator() override;
    QString defaultApplicationName(const QString& mimeType) override;

    // The default application's name for every MIME type; empty: none.
    QString defaultApplication;
    QStringList applicationQueries;

private:
    bool m_installed = false;
};

} // namespace velmo::test
