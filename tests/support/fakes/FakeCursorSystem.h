#pragma once

#include "platform/capture/CursorSystem.h"

#include <mutex>

namespace velmo::test {

// The cursor a test shows; no cursor until one is set.
class FakeCursorSystem : public platform::CursorSystem
{
public:
    FakeCursorSystem();
    ~FakeCursorSystem() override;

    void setCursor(std::optional<platform::CursorShape> shape);
    std::optional<platform::CursorShape> currentCursor() override;

private:
    std::mutex m_mutex;
    std::optional<platform::CursorShape> m_shape;
};

} // namespace velmo::test
