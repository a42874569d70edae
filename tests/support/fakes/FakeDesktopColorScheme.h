#pragma once

#include "platform/desktop/DesktopColorScheme.h"

namespace velmo::test {

// The desktop's colour scheme as a test sets it; each change is announced as the desktop's.
class FakeDesktopColorScheme : public platform::DesktopColorScheme
{
public:
    FakeDesktopColorScheme();
    ~FakeDesktopColorScheme() override;
    void install();

    Scheme scheme() override { return current; }
    void change(Scheme scheme);

    Scheme current = Unknown;

private:
    bool m_installed = false;
};

} // namespace velmo::test
