#include "LoggedRerun.h"

#include "ChildProgram.h"
#include "CommandLine.h"
#include "ErrorText.h"
#include "ProcFs.h"

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace juxui {

namespace {

const char16_t* const kRemovedSwitches[] = {u"/SL5=", u"/SPAWNWND=", u"/NOTIFYWND=", u"/LOG", u"/JUXLOGFILE=",
                                            u"/JUXLOGWAIT="};

bool startsWithSwitch(const WString& argument, const WString& prefix)
{
    return argument.size() >= prefix.size()
        && WideText::equalsIgnoringAsciiCase(argument.substr(0, prefix.size()), prefix);
}

// 0 when the process has ended (or was gone), else the Win32 code to give back.
uint32_t waitForEnd(uint32_t pid)
{
    const int pidfd = ProcFs::openPidfd(pid);
    if (pidfd < 0) {
        const uint32_t code = ErrorText::win32FromErrno(errno);
        // Invalid parameter: that process is gone already, which is what we wait for.
        return code == ErrorText::kInvalidParameter ? 0 : code;
    }
    pollfd entry {pidfd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, LoggedRerun::kWaitMilliseconds);
    } while (ready < 0 && errno == EINTR);
    ::close(pidfd);
    return ready > 0 ? 0 : ErrorText::kTimeout;
}

} // namespace

std::string LoggedRerun::temporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    if (!folder || !*folder) {
        return P_tmpdir;
    }
    const std::string text(folder);
    return text.size() >= 32767 ? std::string() : text;
}

std::vector<WString> LoggedRerun::arguments(const WString& arguments, const WString& logFile)
{
    std::vector<WString> split = SplitCommandLine(u"setup " + arguments);
    std::vector<WString> kept;
    for (size_t i = 1; i < split.size(); ++i) {
        bool removed = false;
        for (const char16_t* prefix : kRemovedSwitches) {
            removed = removed || startsWithSwitch(split[i], prefix);
        }
        if (!removed) {
            kept.push_back(std::move(split[i]));
        }
    }
    kept.push_back(u"/LOG=" + logFile);
    return kept;
}

uint32_t RunLoggedSetup(const WString& program, const WString& args, const WString& logFile, uint32_t waitPid)
{
    if (waitPid != 0) {
        if (const uint32_t code = waitForEnd(waitPid)) {
            return code;
        }
    }
    const std::string temporary = LoggedRerun::temporaryFolder();
    if (temporary.empty()) {
        return ErrorText::kBadPathname;
    }
    WString log = logFile;
    if (log.empty()) {
        log = WideText::fromUtf8(temporary) + (temporary.back() == '/' ? u"" : u"/") + u"Velmo-install.log";
    }
    bool programClean = true;
    bool logClean = true;
    const std::string programPath = WideText::toUtf8(program, &programClean);
    WideText::toUtf8(log, &logClean);
    if (!programClean || !logClean || programPath.empty()) {
        return ErrorText::kBadPathname;
    }
    std::vector<std::string> argv;
    for (const WString& argument : LoggedRerun::arguments(args, log)) {
        argv.push_back(WideText::toUtf8(argument));
    }
    const ChildProgram::Outcome outcome = ChildProgram::run(programPath, argv, false, false);
    if (outcome.spawnError != 0) {
        return ErrorText::win32FromErrno(outcome.spawnError);
    }
    return outcome.exited ? static_cast<uint32_t>(outcome.exitCode) : ErrorText::kGenFailure;
}

} // namespace juxui
