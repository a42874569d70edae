#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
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

namespace shotx11 {
class VelmoUnderTest;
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

// Opens the long shot on `area` as a script does and waits until it holds its first frame.
bool openLongShot(shotx11::VelmoUnderTest& velmo, const QRect& area, int timeoutMs);

// Another program of tests/longshot_x11/window whose view a long shot scrolls: once on the screen
// it prints a line of numbers about itself, then "at N" at every scroll and "end" when its view
// has reached the end.
class ScrollingWindow
{
public:
    ScrollingWindow(const QString& program, const QStringList& args);
    ~ScrollingWindow();

    // The numbers of its first line; empty when none came.
    const QList<qint64>& about() const { return mAbout; }
    bool atEnd();
    // How far the view has scrolled, as the window last said.
    int position();
    // How many times the view has scrolled.
    int moves();

private:
    QProcess mProcess;
    QByteArray mOutput;
    QList<qint64> mAbout;
};

} // namespace longshotx11
