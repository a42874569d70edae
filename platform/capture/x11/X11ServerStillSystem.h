#pragma once

#include "platform/capture/ServerStillSystem.h"

#include <QByteArray>

#include <memory>

namespace velmo::platform {

// The X11 still: the root window copied into a pixmap kept between shots, covered by an
// override-redirect window of this connection that the server shows at once and dims with
// XRender, kept mapped outside the screen between shots (a compositor keeps its store); reads
// come from the pixmap through shared memory, off the GUI thread.
class X11ServerStillSystem : public ServerStillSystem
{
public:
    explicit X11ServerStillSystem(QByteArray displayName);
    ~X11ServerStillSystem() override;

    std::shared_ptr<ServerStill> freeze(const QRect& area, const QColor& dim) override;
    bool prepare(const QRect& area, bool readBuffers) override;
    void release() override;

    struct Core;

private:
    std::shared_ptr<Core> m_core;
};

} // namespace velmo::platform
