#pragma once

#include "platform/capture/CursorSystem.h"

#include <QByteArray>

#include <memory>
#include <mutex>

namespace velmo::platform {

class X11Connection;

// The cursor from XFixes: its image as shown (the theme's size, in colour), hotspot, position.
class X11CursorSystem : public CursorSystem
{
public:
    explicit X11CursorSystem(QByteArray displayName);
    ~X11CursorSystem() override;

    std::optional<CursorShape> currentCursor() override;

    static std::optional<CursorShape> readCursor(const X11Connection& connection);

private:
    QByteArray m_displayName;
    std::mutex m_mutex;
    std::unique_ptr<X11Connection> m_connection;
};

} // namespace velmo::platform
