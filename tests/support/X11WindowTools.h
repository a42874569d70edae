#pragma once

#include <QRect>
#include <QString>

namespace velmo::test {

// Another program's window as the X11 tools report it (the window given by its id in decimal or
// hexadecimal): xwininfo's absolute corner and size, and whether xprop lists the state atom in
// its _NET_WM_STATE.
QRect xwininfoGeometry(const QString& window);
bool xpropHasWmState(const QString& window, const QString& state);

} // namespace velmo::test
