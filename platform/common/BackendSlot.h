#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace velmo::platform {

// Holds the backend of one platform service: the real Linux backend, created on first use,
// unless a test has put a fake in its place. Define exactly one slot per service, in the .cpp
// of the shared library that owns the service, so that every library sees the same backend.
template <class Service>
class BackendSlot
{
public:
    using Factory = std::function<std::unique_ptr<Service>()>;

    explicit BackendSlot(Factory factory) : m_factory(std::move(factory)) {}

    Service& get()
    {
        if (Service* fake = m_override.load(std::memory_order_acquire)) {
            return *fake;
        }
        std::call_once(m_once, [this] { m_default = m_factory(); });
        return *m_default;
    }

    // The caller keeps ownership of the fake; nullptr restores the real backend.
    void setOverride(Service* fake) { m_override.store(fake, std::memory_order_release); }

private:
    Factory m_factory;
    std::once_flag m_once;
    std::unique_ptr<Service> m_default;
    std::atomic<Service*> m_override{nullptr};
};

} // namespace velmo::platform
