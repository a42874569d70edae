#include "UpgradeDialog.h"

#include "FileUtils.h"
#include "Logger.h"
#include "UpgradeCardWindow.h"
#include "UpgradeLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kShowLine[] = "VelmoUpgradeDialog.Show";
constexpr int kSpinnerMs = 150;
constexpr size_t kMaxPeers = 8;

int listenOn(const std::string& path)
{
    sockaddr_un address {};
    if (path.size() >= sizeof address.sun_path) {
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    ::unlink(path.c_str());
    // Only the user may connect: the socket is made with no rights for others at all.
    const mode_t old = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::umask(old);
    if (!bound || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool samePeerUser(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

struct Peer
{
    int fd;
    std::string pending;
};

} // namespace

UpgradeDialog& UpgradeDialog::Instance()
{
    static UpgradeDialog dialog;
    return dialog;
}

std::string UpgradeDialog::SocketPath()
{
    return FileUtils::JoinPath(UpgradeLock::RuntimeFolder(), "VelmoUpgradeDialog");
}

void UpgradeDialog::wake(char command)
{
    if (m_wakePipe[1] >= 0) {
        while (::write(m_wakePipe[1], &command, 1) < 0 && errno == EINTR) {
        }
    }
}

void UpgradeDialog::Show(bool show)
{
    Logger::Info("UpgradeDialog::Show called");
    std::unique_lock<std::mutex> lock(m_stateMutex);
    m_showRequested = m_showRequested || show;
    if (m_running) {
        if (show) {
            wake('s');
        }
        Logger::Info("UpgradeDialog is already running, Show() request forwarded");
        return;
    }
    Logger::Info("Starting UpgradeDialog");
    if (::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        Logger::Error("Failed to create window");
        return;
    }
    m_running = true;
    m_ready = false;
    m_uiThread = std::thread(&UpgradeDialog::uiThreadProc, this);
    m_stateChanged.wait(lock, [this] { return m_ready || !m_running; });
}

void UpgradeDialog::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!m_running && !m_uiThread.joinable()) {
            return;
        }
    }
    wake('q');
    if (m_uiThread.joinable()) {
        m_uiThread.join();
    }
    for (int& fd : m_wakePipe) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    m_running = false;
    m_ready = false;
    m_showRequested = false;
}

void UpgradeDialog::uiThreadProc()
{
    Logger::Info("UpgradeDialog::uiThreadProc started");
    const auto finish = [this]() {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_running = false;
        m_stateChanged.notify_all();
    };
    UpgradeCardWindow card;
    if (!card.create()) {
        Logger::Error("Failed to create window");
        finish();
        return;
    }
    const std::string socketPath = SocketPath();
    FileUtils::CreateDirectories(UpgradeLock::RuntimeFolder());
    const int listener = listenOn(socketPath);
    if (listener < 0) {
        Logger::Error("[UpgradeDialog::uiThreadProc] Failed to listen for show requests");
    }
    if (m_showRequested) {
        card.show();
    }
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_ready = true;
        m_stateChanged.notify_all();
    }
    Logger::Info("UpgradeDialog window created and message loop starting");
    std::vector<Peer> peers;
    bool quit = false;
    while (!quit) {
        std::vector<pollfd> fds {{m_wakePipe[0], POLLIN, 0}, {card.connectionFd(), POLLIN, 0}, {listener, POLLIN, 0}};
        for (const Peer& peer : peers) {
            fds.push_back({peer.fd, POLLIN, 0});
        }
        const int r = ::poll(fds.data(), fds.size(), card.shown() ? kSpinnerMs : -1);
        if (r < 0 && errno != EINTR) {
            break;
        }
        if (r == 0) {
            card.advanceSpinner();
        }
        char commands[16];
        for (ssize_t n; (n = ::read(m_wakePipe[0], commands, sizeof commands)) > 0;) {
            for (ssize_t i = 0; i < n; ++i) {
                quit = quit || commands[i] == 'q';
                if (commands[i] == 's') {
                    card.show();
                }
            }
        }
        if (!card.processEvents()) {
            break;
        }
        if (listener >= 0 && (fds[2].revents & POLLIN)) {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0 && samePeerUser(fd) && peers.size() < kMaxPeers) {
                peers.push_back({fd, {}});
            } else if (fd >= 0) {
                ::close(fd);
            }
        }
        for (size_t i = 0; i < peers.size();) {
            char buffer[256];
            const ssize_t n = ::read(peers[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                peers[i].pending.append(buffer, static_cast<size_t>(n));
            }
            size_t end = 0;
            while ((end = peers[i].pending.find('\n')) != std::string::npos) {
                if (peers[i].pending.compare(0, end, kShowLine) == 0 && end == sizeof kShowLine - 1) {
                    m_showRequested = true;
                    card.show();
                }
                peers[i].pending.erase(0, end + 1);
            }
            // A peer that ended, failed, or sends a line longer than any request is dropped.
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR) || peers[i].pending.size() > 256) {
                ::close(peers[i].fd);
                peers.erase(peers.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    for (const Peer& peer : peers) {
        ::close(peer.fd);
    }
    if (listener >= 0) {
        ::close(listener);
        ::unlink(socketPath.c_str());
    }
    finish();
    Logger::Info("UpgradeDialog::uiThreadProc finished");
}
