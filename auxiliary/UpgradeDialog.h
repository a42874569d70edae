#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// The upgrade notice on a thread of its own. Hidden until shown by Show(true) or by the line
// "VelmoUpgradeDialog.Show" on the user-only socket "VelmoUpgradeDialog" (what Velmo sends).
class UpgradeDialog
{
public:
    static UpgradeDialog& Instance();
    static std::string SocketPath();

    void Show(bool show);
    void Close();

private:
    UpgradeDialog() = default;
    void uiThreadProc();
    void wake(char command);

    std::thread m_uiThread;
    std::atomic<bool> m_running {false};
    std::atomic<bool> m_ready {false};
    std::atomic<bool> m_showRequested {false};
    std::mutex m_stateMutex;
    std::condition_variable m_stateChanged;
    int m_wakePipe[2] = {-1, -1};
};
