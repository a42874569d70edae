#include "platform/desktop/DesktopShell.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/LinuxDesktopShell.h"

#include <algorithm>

namespace velmo::platform {

namespace {
BackendSlot<DesktopShell>& desktopShellSlot()
{
    static BackendSlot<DesktopShell> s([] { return std::make_unique<LinuxDesktopShell>(); });
    return s;
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}
} // namespace

DesktopShell::~DesktopShell() = default;

QString DesktopShell::defaultApplicationName(const QString&)
{
    return {};
}

// By hand, not with a regular expression: it runs at every start, and a pattern there alone
// brought pcre2's compiler and matcher into memory.
bool DesktopShell::isValidUrlScheme(const QString& scheme)
{
    if (scheme.isEmpty() || !isAsciiLetter(scheme.front())) {
        return false;
    }
    return std::all_of(scheme.cbegin(), scheme.cend(), [](QChar c) {
        return isAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
    });
}

DesktopShell& DesktopShell::instance()
{
    return desktopShellSlot().get();
}

void DesktopShell::setBackendForTest(DesktopShell* fake)
{
    desktopShellSlot().setOverride(fake);
}

} // namespace velmo::platform
