#pragma once

#include "support/ProgramWindowCatalog.h"

#include <QList>
#include <QSize>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace velmo::test {
class WindowManagerSession;
class XvfbServer;
} // namespace velmo::test

namespace appx11 {
class CatalogVelmo;
} // namespace appx11

namespace catalogx11 {

using velmo::test::CatalogEntry;
using velmo::test::ShownWindow;

// What the entry and everything below it need of the program copy.
unsigned needsOf(const CatalogEntry& entry);
// The windows on the screen now, and the popups (some live in the overlay's scene and have no
// window of their own on the server).
QList<ShownWindow> shownWindows(velmo::test::ProgramWidgets& widgets);
bool isPin(const ShownWindow& w);
// Where the window stands among the root window's children, bottom first (its frame's place
// for a managed window); -1 when the server does not have it.
int stackingOf(const ShownWindow& w);
// The screen's work area as the window manager tells it (_NET_WORKAREA), else the screen.
QRect workArea();
// The window's place with its window manager's frame, as the X server has it.
QRect framePlace(const ShownWindow& w);
// Whether the program asked for the window's place (a position in its size hints, which the
// window manager keeps), rather than leaving it to the window manager's own placing.
bool asksForPlace(const ShownWindow& w);
// The window that has the keyboard focus of the server (0 for none or the root).
quint32 keyboardWindow();
// Whether the keyboard focus of the server is in the window (or a window inside it).
bool keyboardIn(quint32 window);
QString names(const QList<ShownWindow>& windows);
// The shown windows as the server stacks them, the top last, each with its place in the stacking,
// its id and whether the program has it active (as the last read of the widgets saw them).
std::string stackingText(velmo::test::ProgramWidgets& widgets);
// What a failing case saw, read anew: the stacking, the window with the keyboard, the program's
// widgets and the end of its log.
std::string whatItSaw(appx11::CatalogVelmo& velmo);
// Prints what the case saw when the running test has failed (a TearDown's first step): a failure
// under load that does not come alone is read from it. Nothing without a program.
void tellWhatItSawOnFailure(appx11::CatalogVelmo* velmo);
std::string rectText(const QRect& r);
// How a case's name says a way of closing.
const char* closePathName(velmo::test::ClosePath path);
// Closes the entry's window the way a user does (the window has the keys for Escape); false
// when the step did not come through.
bool closeAsUser(velmo::test::CatalogSteps& steps, const CatalogEntry& entry, const ShownWindow& window,
                 velmo::test::ClosePath path);

// An X server of a case's own, of a size and density, put in DISPLAY, with openbox on it or
// without a window manager.
class OwnDesk
{
public:
    OwnDesk();
    ~OwnDesk();
    bool start(QSize size, int dpi, bool windowManager, QString* error);

private:
    std::unique_ptr<velmo::test::XvfbServer> mServer;
    std::unique_ptr<velmo::test::WindowManagerSession> mWindowManager;
};

} // namespace catalogx11
