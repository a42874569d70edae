#include "support/OwnXServer.h"

#include <QByteArray>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace velmo::test {

namespace {
constexpr int kOwnXStartMs = 20000;
}

bool OwnXServer::start(QString* error)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *error = QStringLiteral("no pipe");
        return false;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        *error = QStringLiteral("fork failed");
        return false;
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) {
            ::_exit(1);
        }
        ::fcntl(fds[1], F_SETFD, 0); // the write end survives exec: Xvfb writes the display there
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, STDIN_FILENO);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        const QByteArray fd = QByteArray::number(fds[1]);
        // Without GLX: loading Mesa's software driver is half of the server's start, and no test
        // draws with OpenGL.
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-noreset", "-nolisten", "tcp", "-extension", "GLX",
                 "-screen", "0", "1920x1080x24", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // -displayfd picks a free display number and writes it once the server accepts clients.
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    while (!number.contains('\n') && ::poll(&p, 1, kOwnXStartMs) > 0) {
        char buf[32];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) {
            break;
        }
        number.append(buf, int(n));
    }
    ::close(fds[0]);
    number = number.trimmed();
    if (number.isEmpty()) {
        *error = QStringLiteral("Xvfb gave no display (is it installed?)");
        return false;
    }
    qputenv("DISPLAY", ':' + number);
    qunsetenv("XAUTHORITY");
    return true;
}

} // namespace velmo::test
