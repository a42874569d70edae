#include "platform/capture/CapturedFrame.h"

#include "platform/capture/FramePool.h"

#include <utility>

namespace velmo::platform {

CapturedFrame::CapturedFrame(std::unique_ptr<FrameStorage> storage, FrameInfo info,
                             std::weak_ptr<FramePool> pool)
    : m_storage(std::move(storage)), m_info(std::move(info)), m_pool(std::move(pool))
{
}

CapturedFrame::~CapturedFrame()
{
    if (auto pool = m_pool.lock()) {
        pool->returnStorage(std::move(m_storage));
    }
}

} // namespace velmo::platform
