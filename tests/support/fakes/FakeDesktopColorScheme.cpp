#include "support/fakes/FakeDesktopColorScheme.h"

namespace velmo::test {

FakeDesktopColorScheme::FakeDesktopColorScheme() = default;

FakeDesktopColorScheme::~FakeDesktopColorScheme()
{
    if (m_installed) {
        DesktopColorScheme::setBackendForTest(nullptr);
    }
}

void FakeDesktopColorScheme::install()
{
    DesktopColorScheme::setBackendForTest(this);
    m_installed = true;
}

void FakeDesktopColorScheme::change(Scheme scheme)
{
    current = scheme;
    emit sigSchemeChanged(scheme);
}

} // namespace velmo::test
