#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class XTestInput;

namespace velmo::test {
class ProgramWidgets;
}

namespace longshotx11 {

// Writes one setting into the configuration file of a program copy before it starts.
bool writeSetting(const QString& configDir, const QString& key, int value);
// Presses the keys in turn and lets them go in reverse order.
void chord(XTestInput& input, std::initializer_list<quint32> keysyms);
// Sends the built-in Quick Save shortcut (Ctrl+Shift+S) until a PNG appears under `home`; its
// path, or empty.
QString quickSaveByShortcut(XTestInput& input, const QString& home);
// Waits until the program's log from `from` on says the capture holds its first frame: scrolling
// before it would leave the page's start out.
bool waitForFirstFrame(const std::function<QString()>& log, int from, int timeoutMs);
// Waits until the long shot's size label reads `size`: the frames up to that length are stitched
// in (a change on the screen after the last scroll may have come from a frame taken before it).
bool waitForStitchedSize(velmo::test::ProgramWidgets& shown, const QSize& size, int timeoutMs);
// The screen with `page` blanked: what the program shows beside the page it captures (its size
// label, its preview), which changes whenever it takes in a frame with something new.
QImage besidePage(XTestInput& input, const QRect& page);
// Turns the wheel one notch over `page`, then, once `moved` holds, waits until the program shows a
// change beside the page: a hand that scrolls no faster than the program takes frames in, however
// slowly a loaded or sanitized program runs. Without the wait, two frames a whole view apart have
// nothing in common and the capture comes out short. False when nothing changed within the time.
bool notchAtProgramPace(XTestInput& input, const QRect& page, int button, const std::function<bool()>& moved,
                        int timeoutMs);

} // namespace longshotx11
