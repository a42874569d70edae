#pragma once

#include <QString>

#include <sys/types.h>

namespace velmo::test {

// An Xvfb of this test process alone (1920x1080x24, like `make test`'s shared one), started
// before the application connects and put into DISPLAY; it ends with this object, or with the
// process if that dies first.
class OwnXServer
{
public:
    OwnXServer() = default;
    ~OwnXServer();
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    bool start(QString* error);

private:
    pid_t m_pid = 0;
};

} // namespace velmo::test
