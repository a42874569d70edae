#include "NativeLogQueue.h"

#include "SharedState.h"

#include <cstdio>
#include <ctime>

namespace juxui {

void NativeLogQueue::append(const WString& message)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local {};
    ::localtime_r(&now.tv_sec, &local);
    char prefix[48];
    std::snprintf(prefix, sizeof prefix, "[native %02u:%02u:%02u.%03u] ", static_cast<unsigned>(local.tm_hour),
                  static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec),
                  static_cast<unsigned>(now.tv_nsec / 1000000));
    WString line = WideText::fromAscii(prefix) + message;
    const std::lock_guard<std::mutex> hold(m_lock);
    m_lines.push_back(std::move(line));
}

int NativeLogQueue::read(char16_t* buffer, int capacity)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    if (m_lines.empty()) {
        return 0;
    }
    const WString& line = m_lines.front();
    const int length = line.size() > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(line.size());
    if (!buffer || capacity <= 0) {
        return length;
    }
    if (capacity <= length) {
        return -1;
    }
    line.copy(buffer, line.size());
    buffer[line.size()] = u'\0';
    m_lines.pop_front();
    return length;
}

void NativeLogQueue::clear()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_lines.clear();
}

void NativeLog(const WString& message)
{
    state().nativeLog.append(message);
}

} // namespace juxui
