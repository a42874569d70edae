#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmo::test {

// Where the program's sources make a window, a menu or a panel that outlives the call that made
// it: kept in a member or a static, handed to a caller, attached to a button or a menu that keeps
// it. What is made for one use (a dialog run and deleted, a menu deleted on close) is not kept.
struct KeptWindow
{
    QString file;        // below the source tree: "app/screenshot/ScreenShotLauncher.cpp"
    int line = 0;        // of the first such construction in the file
    QString windowClass; // the class made: "ScreenShotWindow"
    QString holder;      // what keeps it: "mSpare", "static", "returned", "attached"
};

// The window kinds of the sources: classes that are Qt's menus, dialogs and main windows, or
// that give themselves window flags in their constructors, and every class derived from one.
QStringList windowKinds(const QString& sourceTree);

// Every kept construction of a window kind in app/ and libs/, one per file and class.
QList<KeptWindow> keptWindows(const QString& sourceTree);

// The functions that make windows ahead of their use ("ScreenShotView::prepareInfoBarsAhead"):
// defined in app/ or libs/ with a name that begins with "prepare" and ends with "Ahead".
QStringList madeAheadFunctions(const QString& sourceTree);

} // namespace velmo::test
