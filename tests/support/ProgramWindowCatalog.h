#pragma once

// The catalogue of what the real program opens: every top-level window and dialog, and every
// popup each of them opens (menus, drop-down lists, float panels, bubble, speech and copy menus),
// each with the way a user opens it, driven through the command API and through clicks and keys
// on widgets the program names in its accessibility tree (ProgramWidgets, the velmoTest query).
//
// How to use it: start the program with what the entries you open need (CatalogProgram, see
// tests/app_x11/CatalogVelmo.h for a ready copy of the program), then
//
//     velmo::test::CatalogSteps steps(program);
//     const velmo::test::CatalogEntry* save = velmo::test::findCatalogEntry("save");
//     ASSERT_TRUE(steps.open(*save)) << steps.error();   // opens its parents first
//     ... look at steps.windowOf(*save) ...
//     steps.closeAll();                                   // back to no window shown
//
// Entries form a tree: a popup's parent is the window (or the state of a window, such as a
// drawing tool chosen) it opens from. Names are dotted paths from the root:
// "pin.image.tool.Arrow.lineShape" is the arrow tool's line shape list on an image pin's bar.
// unlistedPopups() and unlistedWindows() say what the program shows or holds that no entry
// lists: a popup the catalogue does not reach is a fault of the catalogue.

#include "support/ProgramWidgets.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velmo::test {

// What the steps need of the program under test.
class CatalogProgram
{
public:
    virtual ~CatalogProgram() = default;
    // Runs command-API script in the running program (as a second start hands it over).
    virtual void script(const QString& code) = 0;
    virtual ProgramWidgets& widgets() = 0;
    // A folder of the test's where steps leave the files they hand the program.
    virtual QString scratchFolder() const = 0;
};

enum class CatalogKind
{
    Window, // a top-level window of its own
    Dialog, // a window opened over another, often modal
    Popup,  // a menu, a drop-down list, a float panel: what Escape closes first
    State,  // a state of a window that holds popups of its own (a drawing tool chosen)
};

// What the program copy must have before it starts for an entry to open.
enum CatalogNeed : unsigned
{
    NeedNothing = 0,
    NeedSession = 1,      // a signed-in user
    NeedServices = 2,     // the maker's services on loopback (translation, tables, formulas)
    NeedRecognition = 4,  // the text recognition models beside the program
    NeedFirstRun = 8,     // a first start (the onboarding tour)
    NeedTypesetting = 16, // the formula worker (MathJax, fetched from npm at set-up) beside the program
    NeedTray = 32,        // a notification area on the screen (trayer) for the tray icon to dock in
    NeedDesktopBar = 64,  // the desktop bar shown as a toolbar
    NeedDesktopBall = 128, // the desktop bar shown as its ball, away from the screen's edges
};

// How a user closes a window that holds work.
enum class ClosePath
{
    Escape,
    CloseButton,   // the button on the window's own title bar
    WindowManager, // the window manager's close (a click on its frame's button, Alt+F4)
};

class CatalogSteps;

struct CatalogEntry
{
    QString name;
    CatalogKind kind = CatalogKind::Window;
    QString parent;
    unsigned needs = NeedNothing;
    // Opens it once its parent is open; false when a step did not come through.
    std::function<bool(CatalogSteps&)> open;
    // Its window among those the program shows (for a state: the window it is a state of).
    std::function<bool(const ShownWindow&)> is;
    // For a window that holds work a close would throw away: what makes that work once it is
    // open (empty: it holds none), and the ways of closing it that must ask first.
    std::function<bool(CatalogSteps&)> addWork;
    QList<ClosePath> closePaths;
    // A click on its close button, where that is none of its title bar's ("closeButton").
    std::function<bool(CatalogSteps&)> clickClose;
    // For a state that shows a page of drop-down lists (a settings page): how many it offers (not
    // switched off). The catalogue lists each by its place; a list more or less fails the count.
    int dropDownLists = -1;
    // For a submenu: the entry of its parent menu it opens from. Every entry of an open menu that
    // opens a submenu must have an entry below the menu that names it.
    QString viaItem;
    // The class of its window or popup as the program names it ("" where it is told by other
    // marks), and of the windows that show with it (the bars that follow it).
    QString className;
    QStringList alsoShows;
    // For a window that opens without taking the keyboard: why (empty: it has the keyboard once
    // it opens, with a window manager or without).
    QString leavesKeyboard;
    // A question its parent asks (a modal message box): answered, not closed.
    bool question = false;
    // Where in the sources the questions it opens are made, as "path:Class::function" (for a
    // window with work, those its ways of closing ask): the sources' check holds it to them.
    QStringList asks;
    // Shown by the program from its start (the desktop bar), not by the steps: closing what they
    // opened leaves it.
    bool standing = false;
};

// Every entry, parents before their children.
const QList<CatalogEntry>& programWindowCatalog();
const CatalogEntry* findCatalogEntry(const QString& name);
// The entries below `name` (its children, theirs ...), in catalogue order.
QList<const CatalogEntry*> catalogEntriesBelow(const QString& name);
// The entries of a kind.
QList<const CatalogEntry*> catalogEntries(CatalogKind kind);
// The chain from the root down to the entry, the entry last.
QList<const CatalogEntry*> catalogPath(const CatalogEntry& entry);
// Whether some entry of the catalogue (of a popup or window kind) stands for that window.
const CatalogEntry* catalogEntryFor(const ShownWindow& window);
// Whether the program shows the window from its start, whatever the steps do: a standing
// entry's, or the tray icon docked in the notification area.
bool standsFromTheStart(const ShownWindow& window);

// The input and the waits the entries' steps use: keys and the pointer through xdotool on the
// X server in DISPLAY, every wait on an answer of the program.
class CatalogSteps
{
public:
    explicit CatalogSteps(CatalogProgram& program);

    CatalogProgram& program() { return mProgram; }
    ProgramWidgets& widgets() { return mProgram.widgets(); }
    void script(const QString& code) { mProgram.script(code); }

    // Opens the entry with every parent that is not open yet (`open` compares with what the
    // last open() opened: a path already open is not opened again).
    bool open(const CatalogEntry& entry);
    // Closes whatever the steps opened that still shows: popups and windows go with Escape,
    // with the close button and as a last resort with the program's own commands; questions are
    // answered "No" or "Yes" as it takes to close them.
    void closeAll();
    // The same, but windows that `keep` takes stay open, and the entries open of them stay open
    // for the next open().
    void closeAllBut(const std::function<bool(const ShownWindow&)>& keep);
    // From now on open() closes what is not on its path with closeAllBut(keep).
    void keepOpen(std::function<bool(const ShownWindow&)> keep) { mKeep = std::move(keep); }
    // What the steps opened and still count as open, the root first.
    QList<const CatalogEntry*> openEntries() const { return mOpen; }
    // Whether the entry's window or popup was on the screen at the last read of the program's
    // widgets (an entry without one: yes).
    bool stillShown(const CatalogEntry& entry);
    // The entry (a popup Escape closed, a dialog answered) is no longer open; what it opened
    // from stays.
    void markClosed(const CatalogEntry& entry);
    QString error() const { return mError; }
    bool fail(const QString& why);

    // The window of an open entry as the program shows it now: the one its opening showed, where
    // several windows match it (a pin among pins of its kind).
    std::optional<ShownWindow> windowOf(const CatalogEntry& entry);
    std::optional<ShownWindow> waitWindowOf(const CatalogEntry& entry,
                                            int timeoutMs = ProgramWidgets::kDeadlineMs);
    std::optional<ShownWindow> waitWindow(const std::function<bool(const ShownWindow&)>& match,
                                          int timeoutMs = ProgramWidgets::kDeadlineMs);

    // --- input -----------------------------------------------------------------------------
    // A key or chord as xdotool names it ("Escape", "shift+1"); returns once the program has
    // handled it.
    void key(const QString& keys);
    void click(QPoint at, int button = 1);
    void doubleClick(QPoint at);
    void hover(QPoint at);
    // A left-button drag in small steps, as a hand makes it.
    void drag(QPoint from, QPoint to);
    // Clicks (or hovers, right-clicks) a widget the program names, once it stands still.
    bool clickNamed(const QString& name, const QString& windowClass = {}, int button = 1);
    bool hoverNamed(const QString& name, const QString& windowClass = {});
    bool clickWidget(const std::function<bool(const ShownWidget&)>& match, int button = 1);
    bool hoverWidget(const std::function<bool(const ShownWidget&)>& match);
    // Clicks the widget, again while it stays there and `answered` has not come: a click while
    // the window still lays out its new texts (a switch of language) can fall beside it.
    bool clickUntil(const std::function<bool(const ShownWidget&)>& match,
                    const std::function<bool(const ShownWidget&)>& answered, int deadlineMs);
    // Clicks the n-th (from 1) widget that matches, in the order of the program's tree, once the
    // scroll area under `over` has wheeled it into sight.
    bool clickNth(const std::function<bool(const ShownWidget&)>& match, int n, QPoint over);
    // The place of the widget a held popup opens from, once it shows.
    std::optional<QRect> openerOf(const std::function<bool(const ShownWindow&)>& popup);
    // Waits until the program has handled the input sent so far.
    void settle();

    // --- things to work on -----------------------------------------------------------------
    // A picture of the size in the scratch folder (a different colour at every pixel row).
    QString picture(const QString& name, QSize size);
    QString textFile(const QString& name, const QString& text);
    // The screen's size as the X server has it.
    static QRect screen();

private:
    bool openOne(const CatalogEntry& entry);

    CatalogProgram& mProgram;
    QList<const CatalogEntry*> mOpen;
    QHash<const CatalogEntry*, quint32> mOpenedWindows;
    std::function<bool(const ShownWindow&)> mKeep;
    QString mError;
};

// What the program shows or holds that no entry of the catalogue stands for: shown windows and
// popups (and, with `held`, popups made but not shown whose opener shows).
QList<ShownWindow> unlistedWindows(const QList<ShownWindow>& shown);
QList<ShownWindow> unlistedPopups(const QList<HeldPopup>& held);
QString describeWindow(const ShownWindow& window);

} // namespace velmo::test
