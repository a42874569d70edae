#include "core/TestStillReadGate.h"

#include "platform/capture/ServerStillSystem.h"

#include <QDebug>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kLongestWaitMs = 60000;
} // namespace

void TestStillReadGate::waitAtGate(const QByteArray& path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISFIFO(info.st_mode)) {
        return;
    }
    // Open without waiting for the writer; the test then sees a reader and writes.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    qInfo() << "[TestStillReadGate::waitAtGate] A read of the still waits for the test";
    pollfd wait{fd, POLLIN, 0};
    char byte = 0;
    const bool passed = ::poll(&wait, 1, kLongestWaitMs) == 1 && ::read(fd, &byte, 1) == 1;
    ::close(fd);
    ::unlink(path.constData());
    qInfo() << "[TestStillReadGate::waitAtGate] The read goes on passed=" << passed;
}

void TestStillReadGate::install(const QString& answerFolder)
{
    const QByteArray path = QFile::encodeName(answerFolder + QStringLiteral("/still-read-gate"));
    velmo::platform::ServerStillSystem::setReadGateForTest([path] { waitAtGate(path); });
}
