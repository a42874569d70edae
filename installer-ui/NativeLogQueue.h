#pragma once

#include "WideText.h"

#include <deque>
#include <mutex>

namespace juxui {

// The interface writes no log file: its lines queue here until the setup program drains them.
class NativeLogQueue
{
public:
    // Appends "[native hh:mm:ss.mmm] " + message. Does not notify the host.
    void append(const WString& message);
    // 0 when empty; the oldest line's length when the buffer is null or capacity <= 0 (peek);
    // -1 when it does not fit (the line stays); else copies, removes and returns its length.
    int read(char16_t* buffer, int capacity);
    void clear();

private:
    std::mutex m_lock;
    std::deque<WString> m_lines;
};

// The log of the process-wide state; every part of the library logs through it.
void NativeLog(const WString& message);

} // namespace juxui
