#include "support/fakes/FakeDesktopShell.h"

namespace velmo::test {

FakeDesktopShell::FakeDesktopShell() = default;

FakeDesktopShell::~FakeDesktopShell()
{
    if (m_installed) {
        DesktopShell::setBackendForTest(nullptr);
    }
}

void FakeDesktopShell::install()
{
    DesktopShell::setBackendForTest(this);
    m_installed = true;
}

bool FakeDesktopShell::registerUrlScheme(const QString& scheme, const QString& description,
                                         const QString& programPath)
{
    schemes << Scheme{scheme, description, programPath};
    return answer;
}

bool FakeDesktopShell::setImagePinEntry(const QString& caption, const QString& programPath, bool add)
{
    pinEntries << PinEntry{caption, programPath, add};
    return answer;
}

bool FakeDesktopShell::revealFile(const QString& absolutePath)
{
    revealed << absolutePath;
    return answer;
}

bool FakeDesktopShell::userIsAdministrator()
{
    ++administratorQueries;
    return administrator;
}

QString FakeDesktopShell::defaultApplicationName(const QString& mimeType)
{
    applicationQueries << mimeType;
    return defaultApplication;
}

} // namespace velmo::test
