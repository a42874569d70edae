#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>

// Watches the X server for a full-screen window to be mapped and painted, on a connection of its
// own: MapNotify of the root's children gives the moment it is mapped (or ConfigureNotify, for a
// window kept mapped outside the screen and moved on), a Damage object on every
// top-level window (made when the window is created, or at drain() for older ones) the moment
// pixels land in it. Damage on the root alone misses windows the server redirects (ARGB ones).
class OverlayWatch
{
public:
    using Clock = std::chrono::steady_clock;

    struct Shown
    {
        double mappedMs = 0;
        double paintedMs = 0;
        // A screen-covering window painted and holding the keyboard: keys go to it; below 0
        // when that never came.
        double readyMs = -1;
    };

    // The mean times of several shows of one tool.
    struct Totals
    {
        double mapped = 0;
        double painted = 0;
        double ready = 0;
        int shows = 0;
        int readies = 0;

        void add(const Shown& shown)
        {
            mapped += shown.mappedMs;
            painted += shown.paintedMs;
            ++shows;
            if (shown.readyMs >= 0) {
                ready += shown.readyMs;
                ++readies;
            }
        }
        double mappedMean() const { return shows ? mapped / shows : 0; }
        double paintedMean() const { return shows ? painted / shows : 0; }
        double readyMean() const { return readies ? ready / readies : 0; }
        double readyRatioTo(const Totals& other) const
        {
            return other.readyMean() > 0 ? readyMean() / other.readyMean() : 0;
        }
        // Below 1: this tool is faster than the other.
        double paintedRatioTo(const Totals& other) const
        {
            return other.paintedMean() > 0 ? paintedMean() / other.paintedMean() : 0;
        }
    };

    // Sets the counters of a run of Velmo against a peer: first and mean times, and the ratio.
    template <class BenchmarkState>
    static void reportAgainstPeer(BenchmarkState& state, const char* peer, const Shown& velmoFirst,
                                  const Shown& peerFirst, const Totals& velmo, const Totals& other)
    {
        const std::string p(peer);
        state.counters["velmo_first_ms"] = velmoFirst.paintedMs;
        state.counters[p + "_first_ms"] = peerFirst.paintedMs;
        state.counters["velmo_map_ms"] = velmo.mappedMean();
        state.counters["velmo_ms"] = velmo.paintedMean();
        state.counters[p + "_map_ms"] = other.mappedMean();
        state.counters[p + "_ms"] = other.paintedMean();
        state.counters["velmo_per_" + p] = velmo.paintedRatioTo(other);
        state.counters["velmo_first_ready_ms"] = velmoFirst.readyMs;
        state.counters[p + "_first_ready_ms"] = peerFirst.readyMs;
        state.counters["velmo_ready_ms"] = velmo.readyMean();
        state.counters[p + "_ready_ms"] = other.readyMean();
        state.counters["velmo_ready_per_" + p] = velmo.readyRatioTo(other);
        // Shows whose window never held the keyboard within the wait are left out of the means.
        state.counters["velmo_not_ready"] = velmo.shows - velmo.readies;
        state.counters[p + "_not_ready"] = other.shows - other.readies;
    }

    OverlayWatch();
    ~OverlayWatch();
    OverlayWatch(const OverlayWatch&) = delete;
    OverlayWatch& operator=(const OverlayWatch&) = delete;

    bool isOpen() const { return m_open; }
    // From now on a window of at least this size counts as shown (an editor window), instead of
    // one covering the screen.
    void acceptWindowsFrom(int width, int height)
    {
        m_minWidth = width;
        m_minHeight = height;
    }
    // Forgets every event so far; call just before the command.
    void drain();
    // Time from `start` until a window covering the screen is mapped and painted into; false on
    // timeout. The window is remembered for waitGone().
    bool waitShown(Clock::time_point start, int timeoutMs, Shown* shown);
    // Waits, after waitShown(), until a screen-covering window mapped since drain() has been
    // painted into and holds the keyboard: the focus is in it (asked every millisecond) and no
    // grab of the root's has the keys (the root's focus events, modes Grab and Ungrab); sets
    // readyMs from `start`. False on timeout.
    bool waitReady(Clock::time_point start, int timeoutMs, Shown* shown);
    // Waits until no window covering the screen that was mapped since drain() is left: a tool
    // may show its picture first in a window of its own and its overlay after.
    bool waitGone(int timeoutMs);

private:
    xcb_generic_event_t* nextEvent(Clock::time_point deadline);
    bool coversScreen(xcb_window_t window) const;
    bool counts(xcb_window_t window) const;
    bool isLargeOnScreen(int x, int y, int width, int height) const;
    void track(xcb_window_t window, xcb_window_t parent);
    void trackTree(xcb_window_t window);
    bool isWithin(xcb_window_t window, xcb_window_t top) const;
    bool isReady();
    void followFocus(const xcb_generic_event_t* event);
    // A damage of the shown window or one inside it, a window manager's frame excluded.
    bool isToolDrawing(const xcb_generic_event_t* event) const;
    // Keeps the tracked windows up to date; the window an unmap or destroy event is about, else 0.
    xcb_window_t follow(const xcb_generic_event_t* event);

    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
    int m_width = 0;
    int m_height = 0;
    int m_minWidth = 0;
    int m_minHeight = 0;
    uint8_t m_damageEvent = 0;
    bool m_open = false;
    std::set<xcb_window_t> m_tracked;
    std::map<xcb_window_t, xcb_window_t> m_parents;
    std::set<xcb_window_t> m_frames;
    xcb_window_t m_shown = 0;
    std::set<xcb_window_t> m_covering;
    // Covering windows drawn into since they were mapped.
    std::set<xcb_window_t> m_painted;
    // Top-level windows mapped, on the screen or not, and those drawn into off it since drain().
    std::set<xcb_window_t> m_mapped;
    std::set<xcb_window_t> m_paintedAway;
    // The window the last event brought onto the screen while mapped, else 0.
    xcb_window_t m_cameOn = 0;
    bool m_rootGrabbed = false;
};
