#pragma once

#include "support/XvfbServer.h"

#include <QString>
#include <QStringList>

#include <memory>

// An Xvfb of the test's own: one 1300 x 700 screen cut into two RandR monitors with a 20-pixel
// gap, A (0,0 640x480) and B (660,0 640x600). Null with `error` set when it cannot be had.
inline std::unique_ptr<velmo::test::XvfbServer> startTwoMonitorServer(QString* error)
{
    auto server = std::make_unique<velmo::test::XvfbServer>(
        QStringList{QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1300x700x24")});
    if (!server->isRunning()) {
        *error = server->error();
        return server;
    }
    const QStringList monitorA = {QStringLiteral("--setmonitor"), QStringLiteral("A"),
                                  QStringLiteral("640/170x480/130+0+0"), QStringLiteral("screen")};
    const QStringList monitorB = {QStringLiteral("--setmonitor"), QStringLiteral("B"),
                                  QStringLiteral("640/170x600/160+660+0"), QStringLiteral("none")};
    QString out;
    if (!server->runClient(QStringLiteral("xrandr"), monitorA, &out) ||
        !server->runClient(QStringLiteral("xrandr"), monitorB, &out)) {
        *error = QStringLiteral("xrandr failed: ") + out;
    }
    return server;
}
