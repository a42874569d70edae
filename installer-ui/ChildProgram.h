#pragma once

#include <string>
#include <vector>

namespace juxui {

// Runs a program as an argv (no shell) and waits for it.
class ChildProgram
{
public:
    struct Outcome
    {
        int spawnError = 0;  // errno of a start that failed
        bool exited = false; // ended by exit() (not by a signal)
        int exitCode = 0;
        std::string output; // its standard output, when asked for
    };

    // `program` without a "/" is looked up on PATH when `searchPath` is set.
    static Outcome run(const std::string& program, const std::vector<std::string>& args, bool searchPath,
                       bool captureOutput);
};

} // namespace juxui
