#pragma once

class QWidget;

namespace velmo::test {

// Whether the server in DISPLAY shows the window as it paints itself now: at least `share` of
// the pixels it paints opaque (its own grab) stand on the root window within a few levels. The
// server and a compositing manager show a paint a while after Qt made it; a see-through
// window's translucent pixels show the windows below and are not compared. False for a window
// that paints nothing opaque.
bool screenShows(QWidget* window, double share = 0.9);

// Waits until screenShows holds; false after `timeoutMs`.
bool waitScreenShows(QWidget* window, int timeoutMs = 10000, double share = 0.9);

} // namespace velmo::test
