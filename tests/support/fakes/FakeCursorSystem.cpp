#include "support/fakes/FakeCursorSystem.h"

namespace velmo::test {

FakeCursorSystem::FakeCursorSystem()
{
    platform::CursorSystem::setBackendForTest(this);
}

FakeCursorSystem::~FakeCursorSystem()
{
    platform::CursorSystem::setBackendForTest(nullptr);
}

void FakeCursorSystem::setCursor(std::optional<platform::CursorShape> shape)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shape = std::move(shape);
}

std::optional<platform::CursorShape> FakeCursorSystem::currentCursor()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shape;
}

} // namespace velmo::test
