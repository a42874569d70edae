#pragma once

#include "platform/desktop/HotkeyService.h"

#include <QList>
#include <QSet>

namespace velmo::test {

// Hotkeys without a window system: keys in `takenByOthers` cannot be grabbed; press() reports a
// key as the server would, only when it is grabbed.
class FakeHotkeyService : public velmo::platform::HotkeyService
{
public:
    FakeHotkeyService();
    ~FakeHotkeyService() override;
    void install();

    static quint64 id(int key, Qt::KeyboardModifiers modifiers);
    bool press(int key, Qt::KeyboardModifiers modifiers);
    bool isGrabbed(int key, Qt::KeyboardModifiers modifiers) const;

    QSet<quint64> takenByOthers;
    QSet<quint64> grabbed;
    int grabCalls = 0;

    void setSink(Sink sink) override;
    bool grab(int qtKey, Qt::KeyboardModifiers modifiers) override;
    void ungrab(int qtKey, Qt::KeyboardModifiers modifiers) override;

private:
    Sink m_sink;
    bool m_installed = false;
};

} // namespace velmo::test
