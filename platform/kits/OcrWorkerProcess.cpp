#include "platform/kits/OcrWorkerProcess.h"

#include "platform/kits/SpawnArguments.h"

#include <QDebug>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace JuxOcr {

namespace {

// How often a waiting exchange looks at the cancel flag.
constexpr int kCancelPollMs = 25;

int waitForExit(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return status;
}

// The worker holds the request now; its memory goes back to the system, not only to the heap,
// where it stayed resident while the recognition ran (several at once on several cores).
void releaseRequest(QByteArray* request)
{
    if (request->isEmpty()) {
        return;
    }
    *request = QByteArray();
    malloc_trim(0);
}

} // namespace

OcrWorkerProcess::Outcome OcrWorkerProcess::exchange(const QString& program, QByteArray request,
                                                     const std::atomic_bool* cancel, qint64 maxAnswerBytes,
                                                     QByteArray* answer)
{
    answer->clear();
    if (cancel && cancel->load()) {
        return Outcome::Cancelled;
    }
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        return Outcome::Failed;
    }
    const velmo::kits::SpawnArguments argv(program, {});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDOUT_FILENO);
    posix_spawnattr_t attr;
    velmo::kits::initChildSignals(&attr, 0, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv.argv()[0], &actions, &attr, argv.argv(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(pair[1]);
    const int fd = pair[0];
    if (rc != 0) {
        ::close(fd);
        qWarning().noquote() << "[OcrWorkerProcess::exchange] the worker did not start:" << strerror(rc);
        return Outcome::Failed;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);

    qint64 written = 0;
    bool inputOpen = true;
    bool failed = false;
    for (;;) {
        if (cancel && cancel->load()) {
            ::kill(pid, SIGKILL);
            ::close(fd);
            waitForExit(pid);
            answer->clear();
            return Outcome::Cancelled;
        }
        if (inputOpen && written == request.size()) {
            ::shutdown(fd, SHUT_WR);
            inputOpen = false;
            releaseRequest(&request);
        }
        pollfd p{fd, short(POLLIN | (inputOpen ? POLLOUT : 0)), 0};
        const int ready = ::poll(&p, 1, kCancelPollMs);
        if (ready < 0 && errno != EINTR) {
            failed = true;
            break;
        }
        if (ready <= 0) {
            continue;
        }
        if (inputOpen && (p.revents & POLLOUT)) {
            const ssize_t n = ::send(fd, request.constData() + written, size_t(request.size() - written),
                                     MSG_NOSIGNAL);
            if (n > 0) {
                written += n;
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                // It stopped reading: what it says, if anything, still follows.
                inputOpen = false;
                ::shutdown(fd, SHUT_WR);
                releaseRequest(&request);
            }
        }
        if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
            char chunk[65536];
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n == 0) {
                break;
            }
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR) {
                    continue;
                }
                break;
            }
            if (answer->size() + n > maxAnswerBytes) {
                ::kill(pid, SIGKILL);
                failed = true;
                break;
            }
            answer->append(chunk, int(n));
        }
    }
    ::close(fd);
    const int status = waitForExit(pid);
    if (failed || status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (status >= 0 && WIFSIGNALED(status)) {
            qWarning().noquote() << "[OcrWorkerProcess::exchange] the worker ended by signal" << WTERMSIG(status);
        } else if (status >= 0 && WIFEXITED(status)) {
            qWarning().noquote() << "[OcrWorkerProcess::exchange] the worker ended with status"
                                 << WEXITSTATUS(status);
        }
        answer->clear();
        return Outcome::Failed;
    }
    return Outcome::Answered;
}

} // namespace JuxOcr
