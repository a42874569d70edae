#include "ChildProgram.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace juxui {

ChildProgram::Outcome ChildProgram::run(const std::string& program, const std::vector<std::string>& args,
                                        bool searchPath, bool captureOutput)
{
    Outcome outcome;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput) {
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            outcome.spawnError = errno;
            posix_spawn_file_actions_destroy(&actions);
            return outcome;
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    }
    pid_t pid = -1;
    const int error = searchPath ? ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                                 : ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (captureOutput) {
        ::close(pipeFds[1]);
    }
    if (error != 0) {
        outcome.spawnError = error;
        if (captureOutput) {
            ::close(pipeFds[0]);
        }
        return outcome;
    }
    if (captureOutput) {
        char chunk[4096];
        for (;;) {
            const ssize_t got = ::read(pipeFds[0], chunk, sizeof chunk);
            if (got > 0) {
                outcome.output.append(chunk, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                break;
            }
        }
        ::close(pipeFds[0]);
    }
    int status = 0;
    pid_t waited = -1;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited == pid && WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
    }
    return outcome;
}

} // namespace juxui
