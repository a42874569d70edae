#pragma once

#include "platform/desktop/InputHold.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace velmo::test {

// The input hold without a display: each hold, the window it is handed to and its end are
// written to a journal ("hold", "hand", "release"), and a hook runs as a hold begins.
class FakeInputHold : public platform::InputHold
{
public:
    FakeInputHold();
    ~FakeInputHold() override;

    std::unique_ptr<platform::HeldInput> hold() override;

    // A hold now comes back null, as where another program holds the input.
    bool refuse = false;
    std::function<void()> onHold;
    QStringList journal() const { return *m_journal; }
    bool isHeld() const { return *m_held > 0; }
    // The window the last hold was handed to.
    quint64 target() const { return *m_target; }

private:
    std::shared_ptr<QStringList> m_journal = std::make_shared<QStringList>();
    std::shared_ptr<int> m_held = std::make_shared<int>(0);
    std::shared_ptr<quint64> m_target = std::make_shared<quint64>(0);
};

} // namespace velmo::test
