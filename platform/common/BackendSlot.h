#pragma once

#include "platform/common/QuitOrder.h"

#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace velmo::platform {

// Holds the backend of one platform service: the real Linux backend, created on first use,
// unless a test has put a fake in its place. Define exactly one slot per service, in the .cpp
// of the shared library that owns the service, so that every library sees the same backend.
// The real backend ends with the application object, not among the libraries' statics after
// it (backends hold QObjects, and none may outlive the application); one made after that stays
// until the process ends.
template <class Service> class BackendSlot
{
public:
    using Factory = std::function<std::unique_ptr<Service>()>;

    explicit BackendSlot(Factory factory) : m_factory(std::move(factory)) {}
    ~BackendSlot()
    {
        if (m_keptPastTheApplication) {
            sKept = m_default.release();
        }
    }
    BackendSlot(const BackendSlot&) = delete;
    BackendSlot& operator=(const BackendSlot&) = delete;

    Service& get()
    {
        if (Service* fake = m_override.load(std::memory_order_acquire)) {
            return *fake;
        }
        if (Service* real = m_real.load(std::memory_order_acquire)) {
            return *real;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_default) {
            m_default = m_factory();
            if (m_applicationEnded) {
                m_keptPastTheApplication = true;
            } else {
                sSlot = this;
                QuitOrder::addBackendEnd(&BackendSlot::endWithTheApplication);
            }
            m_real.store(m_default.get(), std::memory_order_release);
        }
        return *m_default;
    }

    // The caller keeps ownership of the fake; nullptr restores the real backend.
    void setOverride(Service* fake) { m_override.store(fake, std::memory_order_release); }

private:
    static void endWithTheApplication()
    {
        BackendSlot* slot = sSlot;
        if (!slot) {
            return;
        }
        std::unique_ptr<Service> ending;
        {
            std::lock_guard<std::mutex> lock(slot->m_mutex);
            slot->m_applicationEnded = true;
            slot->m_real.store(nullptr, std::memory_order_release);
            ending = std::move(slot->m_default);
        }
    }

    Factory m_factory;
    std::mutex m_mutex;
    std::unique_ptr<Service> m_default;
    std::atomic<Service*> m_real{nullptr};
    std::atomic<Service*> m_override{nullptr};
    bool m_applicationEnded = false;
    bool m_keptPastTheApplication = false;
    static inline BackendSlot* sSlot = nullptr;
    // Reachable to the end, so a leak check does not count it.
    static inline Service* sKept = nullptr;
};

} // namespace velmo::platform
