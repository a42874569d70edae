#pragma once

#include "support/OwnProcess.h"
#include "support/ScratchFolder.h"

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velmo::test::installer {

std::string utf8(const std::u16string& text);
std::u16string utf16(const std::string& text);
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& bytes, unsigned mode = 0644);
bool copyFile(const std::string& from, const std::string& to);

using velmo::test::OwnProcess;
using velmo::test::ScratchFolder;

// Asks `check` until it holds or the time is up (which only a failure waits out: a loaded machine
// may take seconds to start a program and map its windows); false when it never held.
bool waitUntil(const std::function<bool()>& check,
               std::chrono::milliseconds limit = std::chrono::seconds(20));
// Waits until `pid` runs the given executable; false when it never did.
bool waitForExecutable(pid_t pid, const std::string& executable);
// The first process whose parent is `parent`, waiting for it; -1 when none came.
pid_t waitForChildOf(pid_t parent);
// Waits until the process is gone from /proc or a zombie.
bool waitForExit(pid_t pid);
std::string binDir();
// The standard output of a shell command line (test tools: identify, xdotool, xprop...); text
// loses its trailing line breaks and blanks, binary output (trim off) stays as it came.
std::string commandOutput(const std::string& command, bool trim = true);

} // namespace velmo::test::installer
