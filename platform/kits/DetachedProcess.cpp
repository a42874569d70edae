#include "DetachedProcess.h"

#include "SpawnArguments.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <thread>

#include <signal.h>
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
    QCoreApplication* app = QCoreApplication::instance();
    if (pidfd >= 0 && app && QThread::currentThread() == app->thread() && QAbstractEventDispatcher::instance()) {
        // Owned by the application: a child that outlives the program leaves nothing behind.
        auto* notifier = new QSocketNotifier(pidfd, QSocketNotifier::Read, app);
        QObject::connect(notifier, &QObject::destroyed, [pidfd] { ::close(pidfd); });
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, pid] {
            notifier->setEnabled(false);
            ::waitpid(pid, nullptr, WNOHANG);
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
    const SpawnArguments argv(program, arguments);
    posix_spawnattr_t attr;
    // Signals this program ignores are the child's own again.
    initChildSignals(&attr, SIGXFSZ, POSIX_SPAWN_SETSID);
    pid_t child = -1;
    const int rc = ::posix_spawnp(&child, argv.argv()[0], nullptr, &attr, argv.argv(), environ);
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
