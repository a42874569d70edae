#include "platform/capture/CaptureItem.h"

namespace velmo::platform {

CaptureItem::CaptureItem(CaptureTargetKind kind, quint64 target, QSize size)
    : m_kind(kind), m_target(target), m_size(size)
{
}

CaptureItem::~CaptureItem() = default;

} // namespace velmo::platform
