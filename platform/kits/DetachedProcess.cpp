#include "DetachedProcess.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QSocketNotifier>

#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmo::kits {

namespace {

// Collects the child once it has ended, so that it leaves no zombie behind.
void reapWhenEnded(pid_t pid)
{
    const int pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd >= 0 && QAbstractEventDispatcher::instance()) {
        auto* notifier = new QSocketNotifier(pidfd, QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, pid, pidfd] {
            notifier->setEnabled(false);
            ::waitpid(pid, nullptr, WNOHANG);
            ::close(pidfd);
            notifier->deleteLater();
        });
        return;
    }
    if (pidfd >= 0) {
        ::close(pidfd);
    }
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

} // namespace

bool DetachedProcess::start(const QString& program, const QStringList& arguments, qint64* pid)
{
    if (program.isEmpty()) {
        return false;
    }
    std::vector<QByteArray> store;
    store.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments) {
        store.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& argument : store) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // Signals this program ignores are the child's own again.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int rc = ::posix_spawnp(&child, argv[0], nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        return false;
    }
    reapWhenEnded(child);
    if (pid) {
        *pid = child;
    }
    return true;
}

} // namespace velmo::kits
