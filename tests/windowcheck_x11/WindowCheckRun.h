#pragma once

#include "VelmoCopy.h"
#include "support/ProgramWidgets.h"
#include "support/WindowFit.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace velmo::test {
class FakeAppearancePortal;
class PrivateBus;
class WindowManagerSession;
class XvfbServer;
} // namespace velmo::test

namespace windowcheck {

// One point of the grid: the program's language, the screen's size and density.
struct GridPoint
{
    const char* name;
    const char* locale;
    QSize screen;
    int dpi;
};

// The grid's points `make test` runs (the smallest screen in German, the largest at ratio 2 in
// Chinese) and the rest, which `make check-windows` runs too.
std::vector<GridPoint> testedPoints();
std::vector<GridPoint> otherPoints();

// The screen of a grid point: a private X server of its size and density with openbox, and the
// desktop's colour scheme served by a stand-in portal on a bus of its own, light to begin with.
class CheckDesktop
{
public:
    explicit CheckDesktop(const GridPoint& point);
    ~CheckDesktop();
    // Empty once everything runs.
    QString error() const { return mError; }
    // A copy of the program for it: its display, its bus, the point's language, settings that
    // follow the desktop's scheme (and, unless told otherwise, those of a returning user).
    bool prepare(appx11::VelmoCopy& velmo, bool returningUser = true);
    bool setScheme(uint scheme);

private:
    std::unique_ptr<velmo::test::XvfbServer> mServer;
    std::unique_ptr<velmo::test::WindowManagerSession> mWindowManager;
    std::unique_ptr<velmo::test::PrivateBus> mBus;
    std::unique_ptr<velmo::test::FakeAppearancePortal> mPortal;
    GridPoint mPoint;
    QString mError;
};

// A running program copy on a screen of the grid, and what its looks found.
class WindowCheckRun
{
public:
    WindowCheckRun(appx11::VelmoCopy& velmo, const GridPoint& point,
                   std::function<bool(uint)> setDesktopScheme);

    appx11::VelmoCopy& velmo() { return mVelmo; }
    velmo::test::ProgramWidgets& widgets() { return mVelmo.widgets(); }
    QSize screen() const { return mPoint.screen; }

    void script(const QString& code);
    void key(const QString& keys);
    void pointerTo(const QPoint& at);
    // Waits until two answers in a row show the same tree: layouts and moves are done (the
    // windows and widgets of the last answer stand in widgets()).
    bool settle();
    // A shown window of the program that matches, once it stands still.
    std::optional<velmo::test::ShownWindow>
    waitWindow(const std::function<bool(const velmo::test::ShownWindow&)>& match,
               int timeoutMs = velmo::test::ProgramWidgets::kDeadlineMs);
    bool waitGone(const std::function<bool(const velmo::test::ShownWindow&)>& match);
    // Closes the shown windows of that class: the window manager's close, else Escape.
    void closeWindows(const QString& className);

    // Judges every shown window of the program as it is now, in this theme and after a change of
    // the desktop's colour scheme (which every window of a class outside `unthemed` follows while
    // open); `kind` is "window", "page" or "menu". Faults are kept with a framed picture each.
    void look(const QString& name, const QString& kind, const QStringList& unthemed = {});

    // Windows of this class show each text and control without scrolling: one a viewport cuts
    // (its middle outside what its ancestors show) is a fault of theirs.
    void unscrolled(const QString& className) { mUnscrolled.insert(className); }

    // A window or page the check could not open: a fault of the list or of the program.
    void notOpened(const QString& name)
    {
        mFaults << QStringLiteral("%1 %2: did not open").arg(mPoint.name, name);
    }

    QStringList faults() const { return mFaults; }
    int looks(const QString& kind) const { return mLooks.value(kind); }
    QSet<QString> windowClasses() const { return mClasses; }

private:
    void judge(const QString& name, const QString& theme);
    QList<QPair<QString, double>> greys();

    appx11::VelmoCopy& mVelmo;
    GridPoint mPoint;
    std::function<bool(uint)> mSetScheme;
    bool mDark = false;
    QElapsedTimer mClock;
    int mAsked = 0;
    QList<velmo::test::ShownWidget> mSettled; // the last answer settle() read
    QStringList mFaults;
    QHash<QString, int> mLooks;
    QSet<QString> mClasses;
    QSet<QString> mUnscrolled;
};

// Where a failing window's picture goes.
QString picturesFolder();

} // namespace windowcheck
