#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace appx11 {

struct XWindow
{
    QString id;
    QRect geometry; // absolute
};

void xdotool(const QStringList& args);

// The place of the first shown window titled `title`, once there is one; null after `timeoutMs`.
QRect waitWindowTitled(const QString& title, int timeoutMs = 15000);

// A logical length in the test's screen pixels.
int scaled(double logical);
QRect screenRect();

// The program's top-level windows that the server shows now, as xwininfo lists them: those
// titled "Velmo" or, with `anyTitle`, all of its class (a countdown, a dialog).
QList<XWindow> viewableProgramWindows(bool anyTitle = false);

// The desktop bar's ball: the shown program window of the ball's square size.
std::optional<XWindow> ballWindow();

} // namespace appx11
