#include "JsonLineProcess.h"

#include "SpawnArguments.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velmo::kits {

JsonLineProcess::~JsonLineProcess()
{
    stop(200);
}

bool JsonLineProcess::start(const QString& program, const QStringList& arguments,
                            const QStringList& dropVariables)
{
    stop(0);
    int inPair[2];
    int outPair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inPair) != 0) {
        return false;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, outPair) != 0) {
        ::close(inPair[0]);
        ::close(inPair[1]);
        return false;
    }

    const SpawnArguments argv(program, arguments);

    std::vector<char*> envp;
    for (char** e = environ; e && *e; ++e) {
        bool drop = false;
        for (const QString& name : dropVariables) {
            const QByteArray prefix = name.toLatin1() + '=';
            if (std::strncmp(*e, prefix.constData(), size_t(prefix.size())) == 0) {
                drop = true;
                break;
            }
        }
        if (!drop) {
            envp.push_back(*e);
        }
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPair[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outPair[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attr;
    initChildSignals(&attr, 0, 0);

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv.argv()[0], &actions, &attr, argv.argv(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(inPair[1]);
    ::close(outPair[1]);
    if (rc != 0) {
        ::close(inPair[0]);
        ::close(outPair[0]);
        return false;
    }
    m_pid = pid;
    m_in = inPair[0];
    m_out = outPair[0];
    ::fcntl(m_out, F_SETFL, ::fcntl(m_out, F_GETFL) | O_NONBLOCK);
    m_buffer.clear();
    return true;
}

bool JsonLineProcess::writeLine(const QByteArray& line)
{
    if (m_in < 0) {
        return false;
    }
    QByteArray data = line;
    data.append('\n');
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(m_in, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += n;
    }
    return true;
}

JsonLineProcess::ReadStatus JsonLineProcess::readLine(int timeoutMs, int maxLength, QByteArray* line)
{
    line->clear();
    QElapsedTimer clock;
    clock.start();
    while (m_out >= 0) {
        const int newline = m_buffer.indexOf('\n');
        if (newline >= 0) {
            *line = m_buffer.left(newline);
            m_buffer.remove(0, newline + 1);
            return ReadStatus::Line;
        }
        if (m_buffer.size() > maxLength) {
            return ReadStatus::TooLong;
        }
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            return ReadStatus::TimedOut;
        }
        pollfd p{m_out, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            return ReadStatus::Closed;
        }
        if (ready == 0) {
            return ReadStatus::TimedOut;
        }
        char chunk[65536];
        const ssize_t n = ::read(m_out, chunk, sizeof chunk);
        if (n == 0) {
            return ReadStatus::Closed;
        }
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return ReadStatus::Closed;
        }
        m_buffer.append(chunk, int(n));
    }
    return ReadStatus::Closed;
}

void JsonLineProcess::closeSockets()
{
    if (m_in >= 0) {
        ::close(m_in);
        m_in = -1;
    }
    if (m_out >= 0) {
        ::close(m_out);
        m_out = -1;
    }
    m_buffer.clear();
}

void JsonLineProcess::kill()
{
    closeSockets();
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
}

void JsonLineProcess::stop(int graceMs)
{
    closeSockets();
    if (m_pid <= 0) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < graceMs) {
        const pid_t r = ::waitpid(m_pid, nullptr, WNOHANG);
        if (r == m_pid || (r < 0 && errno != EINTR)) {
            m_pid = -1;
            return;
        }
        ::usleep(5000);
    }
    kill();
}

} // namespace velmo::kits
