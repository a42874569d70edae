#include "support/fakes/FakeHotkeyService.h"

namespace velmo::test {

FakeHotkeyService::FakeHotkeyService() = default;

FakeHotkeyService::~FakeHotkeyService()
{
    if (m_installed) {
        HotkeyService::setBackendForTest(nullptr);
    }
}

void FakeHotkeyService::install()
{
    HotkeyService::setBackendForTest(this);
    m_installed = true;
}

quint64 FakeHotkeyService::id(int key, Qt::KeyboardModifiers modifiers)
{
    return quint64(quint32(key)) << 32 | quint32(modifiers);
}

bool FakeHotkeyService::press(int key, Qt::KeyboardModifiers modifiers)
{
    if (!grabbed.contains(id(key, modifiers)) || !m_sink) {
        return false;
    }
    m_sink(key, modifiers);
    return true;
}

bool FakeHotkeyService::isGrabbed(int key, Qt::KeyboardModifiers modifiers) const
{
    return grabbed.contains(id(key, modifiers));
}

void FakeHotkeyService::setSink(Sink sink)
{
    m_sink = std::move(sink);
}

bool FakeHotkeyService::grab(int qtKey, Qt::KeyboardModifiers modifiers)
{
    ++grabCalls;
    if (takenByOthers.contains(id(qtKey, modifiers))) {
        return false;
    }
    grabbed.insert(id(qtKey, modifiers));
    return true;
}

void FakeHotkeyService::ungrab(int qtKey, Qt::KeyboardModifiers modifiers)
{
    grabbed.remove(id(qtKey, modifiers));
}

} // namespace velmo::test
