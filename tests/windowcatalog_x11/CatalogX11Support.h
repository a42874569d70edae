#pragma once

#include "support/ProgramWindowCatalog.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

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
QString names(const QList<ShownWindow>& windows);
std::string rectText(const QRect& r);

} // namespace catalogx11
