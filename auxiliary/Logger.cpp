#include "Logger.h"

#include "FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sys/time.h>
#include <unistd.h>

namespace {

std::mutex& logMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& logFilePath()
{
    static std::string path;
    return path;
}

// The signal handler cannot allocate or look at the time zone: it reads a fixed copy of the
// path and the zone offset taken when the path was set.
char g_signalLogPath[4096];
long g_utcOffsetSeconds = 0;

void appendDecimal(char*& out, char* end, long long value, int width)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && n < 23);
    while (n < width && n < 23) {
        digits[n++] = '0';
    }
    if (negative && out < end) {
        *out++ = '-';
    }
    while (n > 0 && out < end) {
        *out++ = digits[--n];
    }
}

void appendText(char*& out, char* end, const char* text)
{
    while (*text != '\0' && out < end) {
        *out++ = *text++;
    }
}

// Civil date from days since 1970-01-01 (Howard Hinnant's algorithm), free of library calls.
void civilFromDays(long long days, long long& y, int& m, int& d)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

void appendStamp(char*& out, char* end)
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long local = static_cast<long long>(now.tv_sec) + g_utcOffsetSeconds;
    long long days = local / 86400;
    long long secs = local % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    long long y = 0;
    int m = 0;
    int d = 0;
    civilFromDays(days, y, m, d);
    appendDecimal(out, end, y, 4);
    appendText(out, end, "-");
    appendDecimal(out, end, m, 2);
    appendText(out, end, "-");
    appendDecimal(out, end, d, 2);
    appendText(out, end, " ");
    appendDecimal(out, end, secs / 3600, 2);
    appendText(out, end, ":");
    appendDecimal(out, end, secs / 60 % 60, 2);
    appendText(out, end, ":");
    appendDecimal(out, end, secs % 60, 2);
    appendText(out, end, ".");
    appendDecimal(out, end, now.tv_nsec / 1000000, 3);
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// One line to the file, opened for appending per line so concurrent writers interleave by line.
enum class FileLine { Written, NotOpened, WriteFailed };

FileLine appendFileLine(const char* path, const char* line, size_t size)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return FileLine::NotOpened;
    }
    const bool ok = writeAll(fd, line, size);
    ::close(fd);
    return ok ? FileLine::Written : FileLine::WriteFailed;
}

} // namespace

void Logger::Info(const std::string& message)
{
    write("INFO", message);
}

void Logger::Error(const std::string& message)
{
    write("ERROR", message);
}

void Logger::SetLogFilePath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(logMutex());
    logFilePath() = path;
    if (path.size() < sizeof g_signalLogPath) {
        std::memcpy(g_signalLogPath, path.c_str(), path.size() + 1);
    } else {
        g_signalLogPath[0] = '\0';
    }
    const time_t now = time(nullptr);
    tm local {};
    if (localtime_r(&now, &local) != nullptr) {
        g_utcOffsetSeconds = local.tm_gmtoff;
    }
    const std::string parent = FileUtils::ParentPath(path);
    if (!parent.empty()) {
        FileUtils::CreateDirectories(parent);
    }
}

std::string Logger::LogFilePath()
{
    std::lock_guard<std::mutex> lock(logMutex());
    return logFilePath();
}

void Logger::write(const char* level, const std::string& message)
{
    std::lock_guard<std::mutex> lock(logMutex());
    const bool error = std::strcmp(level, "ERROR") == 0;
    std::ostream& console = error ? std::cerr : std::cout;
    console << '[' << level << "] " << message << std::endl;
    if (logFilePath().empty()) {
        return;
    }
    char stamp[64];
    char* out = stamp;
    appendStamp(out, stamp + sizeof stamp);
    std::string line(stamp, out);
    line += " [";
    line += level;
    line += "] ";
    line += message;
    line += "\r\n";
    // A file that cannot be opened costs only the file line; a failed write is reported.
    if (appendFileLine(logFilePath().c_str(), line.data(), line.size()) == FileLine::WriteFailed) {
        std::cerr << "Failed to write to log file: " << logFilePath() << std::endl;
    }
}

void Logger::ErrorFromSignal(const char* message, int number)
{
    char line[512];
    char* out = line;
    char* end = line + sizeof line - 2;
    appendText(out, end, "[ERROR] ");
    appendText(out, end, message);
    appendDecimal(out, end, number, 1);
    *out++ = '\n';
    writeAll(STDERR_FILENO, line, static_cast<size_t>(out - line));
    if (g_signalLogPath[0] == '\0') {
        return;
    }
    char fileLine[512];
    char* f = fileLine;
    char* fend = fileLine + sizeof fileLine - 2;
    appendStamp(f, fend);
    appendText(f, fend, " [ERROR] ");
    appendText(f, fend, message);
    appendDecimal(f, fend, number, 1);
    *f++ = '\r';
    *f++ = '\n';
    appendFileLine(g_signalLogPath, fileLine, static_cast<size_t>(f - fileLine));
}
