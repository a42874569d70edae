#include "LogExport.h"

#include "ChildProgram.h"
#include "ErrorText.h"
#include "SharedState.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace juxui {

namespace {

class FileHandle
{
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

uint32_t copyContents(int from, int to)
{
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(from, chunk, sizeof chunk);
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrorText::win32FromErrno(errno);
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, chunk + done, static_cast<size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return ErrorText::win32FromErrno(errno);
            }
            done += put;
        }
    }
}

} // namespace

uint32_t CopyLogFile(const std::string& destination)
{
    const std::string logFile = WideText::toUtf8(state().logFilePath);
    if (logFile.empty() || destination.empty()) {
        return ErrorText::kFileNotFound;
    }
    const FileHandle source(::open(logFile.c_str(), O_RDONLY | O_CLOEXEC));
    if (source.fd() < 0) {
        return ErrorText::win32FromErrno(errno);
    }
    // Opened without truncating: only once it is known not to be the log itself is it emptied.
    const FileHandle target(::open(destination.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (target.fd() < 0) {
        return ErrorText::win32FromErrno(errno);
    }
    struct stat from {};
    struct stat to {};
    if (::fstat(source.fd(), &from) != 0 || ::fstat(target.fd(), &to) != 0) {
        return ErrorText::win32FromErrno(errno);
    }
    if (from.st_dev == to.st_dev && from.st_ino == to.st_ino) {
        return ErrorText::kSharingViolation;
    }
    if (::ftruncate(target.fd(), 0) != 0) {
        return ErrorText::win32FromErrno(errno);
    }
    return copyContents(source.fd(), target.fd());
}

void ExportLog()
{
    SharedState& s = state();
    NativeLog(u"Log export requested");
    notifyHost();
    const char* suggested = s.ownsHostWindow ? "Velmo-uninstall.log" : "Velmo-install.log";
    const std::string title = WideText::toUtf8(s.catalogue.lookup(u"SaveLog"));
    const std::string filter = WideText::toUtf8(s.catalogue.lookup(u"LogFiles")) + " (*.log) | *.log";
    const ChildProgram::Outcome dialog = ChildProgram::run(
        "zenity", {"--file-selection", "--save", "--confirm-overwrite", "--title=" + title,
                   std::string("--filename=") + suggested, "--file-filter=" + filter},
        true, true);
    std::string chosen = dialog.output;
    while (!chosen.empty() && (chosen.back() == '\n' || chosen.back() == '\r')) {
        chosen.pop_back();
    }
    if (dialog.spawnError != 0 || !dialog.exited || dialog.exitCode != 0 || chosen.empty()) {
        if (dialog.spawnError == 0 && dialog.exited && dialog.exitCode == 1) {
            NativeLog(u"Log export cancelled");
        } else if (dialog.spawnError != 0) {
            NativeLog(u"Save dialog error=" + ErrorText::errnoText(dialog.spawnError));
        } else {
            NativeLog(u"Save dialog error=exit status " + WideText::signedNumber(dialog.exited ? dialog.exitCode : -1));
        }
        notifyHost();
        return;
    }
    NativeLog(u"Exporting log snapshot to: " + WideText::fromUtf8(chosen));
    notifyHost();
    const uint32_t result = CopyLogFile(chosen);
    NativeLog(u"Log export result=" + Win32ErrorText(result));
    notifyHost();
    if (result != 0) {
        const std::string message =
            WideText::toUtf8(s.catalogue.lookup(u"SaveLogFailed") + u"\n" + Win32ErrorText(result));
        ChildProgram::run("zenity", {"--error", "--no-markup", "--title=" + title, "--text=" + message}, true, false);
    }
}

} // namespace juxui
