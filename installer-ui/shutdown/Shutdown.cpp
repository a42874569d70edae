#include "Shutdown.h"

#include "../ErrorText.h"
#include "../NativeLogQueue.h"
#include "../ProcFs.h"
#include "../ProcessGroup.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace juxui {

namespace {

uint64_t nowMs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

const char16_t* phaseName(int32_t phase)
{
    return phase == PhaseGraceful ? u"graceful" : phase == PhaseForce ? u"force" : u"verify-quiet";
}

// The main program first (it can close its own helpers), then every other record.
template <typename Visit>
void inRequestOrder(ProcessGroup& group, Visit visit)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (ProcessRecord& record : group.trackedRecords()) {
            const bool main = record.path == group.canonicalTarget();
            if ((pass == 0) == main && record.running()) {
                visit(record);
            }
        }
    }
}

// Top-level windows of the X display that say which process they belong to.
class DesktopWindows
{
public:
    DesktopWindows()
    {
        if (!std::getenv("DISPLAY")) {
            return;
        }
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_pidAtom = atom("_NET_WM_PID");
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
        collect();
    }
    ~DesktopWindows()
    {
        if (m_connection) {
            xcb_disconnect(m_connection);
        }
    }

    // Sends WM_DELETE_WINDOW to each window of the process that takes it; gives their number.
    int askToClose(uint32_t pid)
    {
        int count = 0;
        for (xcb_window_t window : m_windows) {
            if (cardinal(window, m_pidAtom) != pid || !takesDelete(window)) {
                continue;
            }
            xcb_client_message_event_t message {};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = window;
            message.type = m_protocols;
            message.data.data32[0] = m_delete;
            message.data.data32[1] = XCB_CURRENT_TIME;
            const xcb_void_cookie_t cookie =
                xcb_send_event_checked(m_connection, 0, window, 0, reinterpret_cast<const char*>(&message));
            xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
            NativeLog(u"WM_DELETE_WINDOW PID=" + WideText::number(pid) + u" window=" + WideText::number(window)
                      + u" queued=" + (error ? u"0" : u"1"));
            std::free(error);
            ++count;
        }
        return count;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    void collect()
    {
        std::set<xcb_window_t> windows;
        // Managed clients (their frames are the root's children) and unmanaged top-level windows.
        if (xcb_get_property_reply_t* list = xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, m_root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 65536),
                nullptr)) {
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
            windows.insert(ids, ids + xcb_get_property_value_length(list) / 4);
            std::free(list);
        }
        if (xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr)) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            windows.insert(children, children + xcb_query_tree_children_length(tree));
            std::free(tree);
        }
        m_windows.assign(windows.begin(), windows.end());
    }

    uint32_t cardinal(xcb_window_t window, xcb_atom_t property)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        uint32_t value = 0;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
            value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        }
        std::free(reply);
        return value;
    }

    bool takesDelete(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_protocols, XCB_ATOM_ATOM, 0, 64), nullptr);
        bool takes = false;
        if (reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
                takes = takes || atoms[i] == m_delete;
            }
        }
        std::free(reply);
        return takes;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_delete = 0;
    std::vector<xcb_window_t> m_windows;
};

} // namespace

void RequestGracefulClose(ProcessGroup& group)
{
    std::unique_ptr<DesktopWindows> desktop;
    inRequestOrder(group, [&](ProcessRecord& record) {
        if (record.gracefulRequested) {
            return;
        }
        record.gracefulRequested = true;
        if (!desktop) {
            desktop = std::make_unique<DesktopWindows>();
        }
        const int windows = desktop->askToClose(record.pid);
        // SIGTERM too: Velmo ends in order on it, like its own quit.
        const int error = record.sendSignal(SIGTERM);
        NativeLog(u"Graceful request " + ProcessInfoLine(record) + u" topLevelWindows="
                  + WideText::signedNumber(windows) + u" sigterm=" + Win32ErrorText(ErrorText::win32FromErrno(error)));
    });
}

void ForceTerminate(ProcessGroup& group)
{
    inRequestOrder(group, [&](ProcessRecord& record) {
        if (record.forceAttempted) {
            return;
        }
        record.forceAttempted = true;
        NativeLog(u"Force attempt " + ProcessInfoLine(record));
        const char16_t* operation = u"SIGKILL";
        const std::optional<ProcStat> now = ProcFs::readStat(record.pid);
        if (now && now->startTicks != record.startTicks) {
            record.lastError = ErrorText::kInvalidParameter;
            operation = u"Verify process creation time";
        } else {
            const int error = record.sendSignal(SIGKILL);
            record.lastError = error == 0 || error == ESRCH ? 0 : ErrorText::win32FromErrno(error);
        }
        NativeLog(WString(operation) + u" PID=" + WideText::number(record.pid) + u" result="
                  + Win32ErrorText(record.lastError) + u"; awaiting signaled process handle");
    });
}

bool RunShutdown(ProcessGroup& group, const std::function<void(int32_t)>& phaseChanged, uint32_t gentleMs,
                 uint32_t forceMs, uint32_t quietMs)
{
    NativeLog(u"Resetting shutdown attempt flags");
    for (ProcessRecord& record : group.trackedRecords()) {
        record.gracefulRequested = false;
        record.forceAttempted = false;
        record.lastError = 0;
    }
    NativeLog(u"Shutdown started: gentleMs=" + WideText::number(gentleMs) + u" forceMs=" + WideText::number(forceMs)
              + u" quietMs=" + WideText::number(quietMs));
    const uint64_t start = nowMs();
    const uint64_t budget = static_cast<uint64_t>(gentleMs) + forceMs + quietMs;
    int32_t lastPhase = 0;
    uint64_t quietStart = 0;
    bool first = true;
    while (nowMs() - start <= budget) {
        const int running = ScanProcesses(group);
        if (first && running >= 0) {
            NativeLog(u"Initial shutdown snapshot complete; confirmedRunning=" + WideText::signedNumber(running)
                      + u"; main/descendant PIDs, start times and pidfds captured before exit requests");
        }
        first = false;
        const uint64_t elapsed = nowMs() - start;
        const int32_t phase = running == 0 ? PhaseVerifyQuiet : elapsed < gentleMs ? PhaseGraceful : PhaseForce;
        if (phase != lastPhase) {
            NativeLog(u"Shutdown phase=" + WString(phaseName(phase)) + u" elapsedMs=" + WideText::number(elapsed));
            if (phaseChanged) {
                phaseChanged(phase);
            }
            lastPhase = phase;
        }
        if (running == 0) {
            const uint64_t now = nowMs();
            quietStart = quietStart ? quietStart : now;
            if (now - quietStart >= quietMs) {
                NativeLog(u"Shutdown succeeded; elapsedMs=" + WideText::number(now - start));
                return true;
            }
        } else {
            quietStart = 0;
            if (running > 0) {
                RequestGracefulClose(group);
                if (phase == PhaseForce) {
                    ForceTerminate(group);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
    }
    NativeLog(u"Shutdown timed out; elapsedMs=" + WideText::number(nowMs() - start));
    return false;
}

} // namespace juxui
