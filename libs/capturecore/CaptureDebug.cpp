#include "capturecore/CaptureDebug.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace CaptureDebug {

namespace {
std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}
Sink& sink()
{
    static Sink s;
    return s;
}
} // namespace

void write(const std::string& line)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(line);
        return;
    }
    std::fputs(line.c_str(), stderr);
}

void setSink(Sink s)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

} // namespace CaptureDebug
