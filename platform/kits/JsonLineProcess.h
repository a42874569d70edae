#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace velmo::kits {

// A child process spoken to in lines: one request line on its standard input, answered by lines
// on its standard output. Both ends are sockets, so writing to a process that died fails
// instead of raising SIGPIPE. Its standard error goes to /dev/null. GUI thread only.
class JsonLineProcess
{
public:
    JsonLineProcess() = default;
    ~JsonLineProcess();
    JsonLineProcess(const JsonLineProcess&) = delete;
    JsonLineProcess& operator=(const JsonLineProcess&) = delete;

    // Starts `program` with `arguments`; the environment is inherited less `dropVariables`.
    bool start(const QString& program, const QStringList& arguments, const QStringList& dropVariables);
    bool isRunning() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }

    bool writeLine(const QByteArray& line);

    enum class ReadStatus
    {
        Line,
        TimedOut,
        Closed,  // the process closed its output (it ended, most likely)
        TooLong, // a line longer than the limit
    };
    // The next whole line (without its line feed) within `timeoutMs`.
    ReadStatus readLine(int timeoutMs, int maxLength, QByteArray* line);

    // Ends the process at once (SIGKILL) and reaps it.
    void kill();
    // Closes its input, gives it `graceMs` to leave, then kills it.
    void stop(int graceMs);

private:
    void closeSockets();

    pid_t m_pid = -1;
    int m_in = -1;  // our end of its standard input
    int m_out = -1; // our end of its standard output
    QByteArray m_buffer;
};

} // namespace velmo::kits
