#pragma once

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>

namespace velmo::platform {

// One connection to the sound server with its own main loop, driven by the thread that uses it,
// so every wait has a time-out.
class PulseSession
{
public:
    static constexpr int kServerTimeoutMs = 3000;

    PulseSession();
    ~PulseSession();
    PulseSession(const PulseSession&) = delete;
    PulseSession& operator=(const PulseSession&) = delete;

    bool connect(int timeoutMs);
    // Runs the loop once, waiting at most `timeoutMs` for events.
    bool iterate(int timeoutMs);
    // Runs the loop until `op` is done; takes the operation's reference.
    bool finish(pa_operation* op, int timeoutMs);
    pa_context* context() const { return m_context; }

private:
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};

} // namespace velmo::platform
