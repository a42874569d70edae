#include "support/fakes/FakeSystemEventWatcher.h"

namespace velmo::test {

FakeSystemEventWatcher::FakeSystemEventWatcher() = default;

FakeSystemEventWatcher::~FakeSystemEventWatcher()
{
    if (m_installed) {
        SystemEventWatcher::setBackendForTest(nullptr);
    }
}

void FakeSystemEventWatcher::install()
{
    SystemEventWatcher::setBackendForTest(this);
    m_installed = true;
}

} // namespace velmo::test
