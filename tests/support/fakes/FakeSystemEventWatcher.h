#pragma once

#include "platform/desktop/SystemEventWatcher.h"

namespace velmo::test {

// Desktop events a test raises by emitting the signals itself; records start and stop.
class FakeSystemEventWatcher : public platform::SystemEventWatcher
{
public:
    FakeSystemEventWatcher();
    ~FakeSystemEventWatcher() override;
    void install();

    void start() override { started = true; }
    void stop() override { started = false; }

    bool started = false;

private:
    bool m_installed = false;
};

} // namespace velmo::test
