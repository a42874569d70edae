#pragma once

#include "platform/capture/CaptureTypes.h"

#include <QSize>

namespace velmo::platform {

// What a capture session records: one monitor or one window, measured when the item was made.
class VELMOPLATFORMCAPTURE_EXPORT CaptureItem
{
public:
    CaptureItem(CaptureTargetKind kind, quint64 target, QSize size);
    virtual ~CaptureItem();
    CaptureItem(const CaptureItem&) = delete;
    CaptureItem& operator=(const CaptureItem&) = delete;

    CaptureTargetKind kind() const { return m_kind; }
    // The monitor handle or the window id.
    quint64 target() const { return m_target; }
    QSize size() const { return m_size; }

private:
    CaptureTargetKind m_kind;
    quint64 m_target;
    QSize m_size;
};

} // namespace velmo::platform
