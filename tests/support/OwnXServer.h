#pragma once

#include <QString>

namespace velmo::test {

// An Xvfb of this test process alone (1920x1080x24, like `make test`'s shared one), started
// before the application connects and put into DISPLAY. It ends after the process, by the signal
// the kernel sends it when its parent is gone: what the process still holds at its very end must
// not lose the server first (a session bus autolaunched on this server goes with it, and dconf's
// worker then raises SIGTERM in the process, which ends a test that passed as terminated).
class OwnXServer
{
public:
    OwnXServer() = default;
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    bool start(QString* error);
};

} // namespace velmo::test
