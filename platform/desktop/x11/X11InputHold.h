#pragma once

#include "platform/desktop/InputHold.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace velmo::platform {

// The hold on the application's own connection: the keyboard and the pointer grabbed on the root
// window, so that what comes arrives on that connection in the server's order, before anything
// sent to the application's windows after the hold. A filter of the toolkit's events gives each
// held event to the named window as if the server had sent it there; letting go ends the grabs
// on the same connection, after the requests the application made before (its window's map,
// the cover's unmap). A thread of its own lets go after kLongestHoldMs should the main thread
// hang, which would otherwise leave the desktop without a keyboard.
class X11InputHold : public InputHold
{
public:
    X11InputHold();
    ~X11InputHold() override;

    std::unique_ptr<HeldInput> hold() override;

    static constexpr int kLongestHoldMs = 3000;

    struct Session;
    class Filter;

    // For the sessions: the watch that lets go at their deadline.
    void watch(const std::shared_ptr<Session>& session);

private:
    void runWatch();

    std::unique_ptr<Filter> m_filter;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::weak_ptr<Session> m_watched;
    bool m_stopping = false;
    std::thread m_watch;
};

} // namespace velmo::platform
