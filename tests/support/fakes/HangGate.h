#pragma once

#include <QElapsedTimer>
#include <QThread>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace velmo::test {

// Lets a fake's call hang like a stuck driver or server until released, and lets the fake wait,
// before it goes, until the late call has returned and the platform's wrapper has let go of it.
class HangGate
{
public:
    void setHang(bool hang)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hang = hang;
        m_changed.notify_all();
    }

    // Runs `read` under the gate's lock once no hang holds it.
    template <class T> T pass(const std::function<T()>& read)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_running;
        m_changed.wait(lock, [this] { return !m_hang; });
        T result = read();
        --m_running;
        m_changed.notify_all();
        return result;
    }

    // Releases every hanging call and waits for them; then waits up to 2 s while `pending` says
    // that the wrapper still counts the call as running (the next call would be refused).
    void drain(const std::function<bool()>& pending)
    {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_hang = false;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_running == 0; });
        }
        QElapsedTimer clock;
        clock.start();
        while (pending() && clock.elapsed() < 2000) {
            QThread::msleep(1);
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_hang = false;
    int m_running = 0;
};

} // namespace velmo::test
