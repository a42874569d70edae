#pragma once

#include "platform/desktop/DisplayConnection.h"

namespace velmo::platform {

// Qt's xcb connection: its warnings "The X11 connection broke ..." precede its exit.
class X11DisplayConnection : public DisplayConnection
{
public:
    bool isLossWarning(const QString& warning) const override;
};

} // namespace velmo::platform
