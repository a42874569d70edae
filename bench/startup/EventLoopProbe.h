#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

// Measures how long a program's event loop leaves the X server waiting, from outside, as a
// window manager does: it sends _NET_WM_PING to one of the program's windows and times the
// answer, which Qt sends from the program's GUI thread. One round of pings (one to each of the
// program's windows) is out at a time, a new one every few milliseconds, so the longest wait for
// an answer bounds the longest stall of the loop.
class EventLoopProbe
{
public:
    using Clock = std::chrono::steady_clock;

    struct Result
    {
        double longestMs = 0;     // the slowest answer
        double firstAnswerMs = 0; // from `start` to the first answer
        int answers = 0;
        bool done = false; // `finished` said so before the time ran out
    };

    EventLoopProbe();
    ~EventLoopProbe();
    EventLoopProbe(const EventLoopProbe&) = delete;
    EventLoopProbe& operator=(const EventLoopProbe&) = delete;

    bool isOpen() const { return m_open; }

    // Tells the program's processes by their id.
    using ProcessFilter = std::function<bool(long pid)>;

    // Pings the program's windows from when it has one until `finished()` (asked between pings)
    // has been true for `afterMs`, or `timeoutMs` after `start` at the latest.
    Result watch(const ProcessFilter& program, Clock::time_point start, const std::function<bool()>& finished,
                 int afterMs, int timeoutMs);

    // The program's windows that are mapped now; with a size, only those as large as the screen.
    int viewableWindows(const ProcessFilter& program, bool screenSizedOnly = false);
    std::vector<xcb_window_t> viewable(const ProcessFilter& program, bool screenSizedOnly = false);
    // The window's width and height (0, 0 when it is gone).
    std::pair<int, int> windowSize(xcb_window_t window);
    // Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    void askToClose(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name);
    long windowPid(xcb_window_t window);
    bool answersPing(xcb_window_t window);
    std::vector<xcb_window_t> pingable(const ProcessFilter& program);
    // Time from pinging `windows` to the first answer; negative when none comes within `waitMs`.
    double ping(const std::vector<xcb_window_t>& windows, int waitMs);

    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    xcb_atom_t m_pid = 0;
    xcb_atom_t m_delete = 0;
    uint32_t m_round = 0;
    std::unordered_set<xcb_window_t> m_pingable;
    bool m_open = false;
};
