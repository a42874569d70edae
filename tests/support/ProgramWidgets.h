#pragma once

#include <QEvent>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "support/ChildProcess.h"

#include <functional>
#include <optional>

namespace velmo::test {

// One text of a widget as the program measured it (WidgetTextFit): what it needs and what the
// widget gives it, in the screen's pixels.
struct MeasuredText
{
    QString kind; // "label", "button", "check", "tab", "tabs", "placeholder", "field", "combo", "menu",
                  // "text", "toolTip"
    QString text;
    QSize need;
    QSize have;
    bool elided = false;
    QString toolTip;
};

// One element of the program's accessibility tree as it answered a query: what a screen reader
// gets (role, name, value, states) and where it lies on the screen.
struct ShownWidget
{
    QString window;       // the title of its top-level window
    QString windowClass;  // the class of its top-level window
    quint32 windowId = 0; // its top-level window's native window
    bool exposed = false; // its top-level window is shown on the screen
    QString role;         // QAccessible::Role's key: "PushButton", "StaticText", "CheckBox" ...
    QString name;
    QString value;
    QString description;
    QString className;
    QString objectName;
    QRect rect; // on the screen
    QStringList states;
    QVariantMap properties;       // the yes/no and number properties its own class declares
    int windowIndex = -1;         // its top-level window in ProgramWidgets::windows()
    QList<MeasuredText> texts;    // what its texts need and have
    QStringList entries;          // a drop-down list's entries, shown or not
    bool beyondParent = false;    // partly outside its parent, where no scroll area shows it
    bool scrollsSideways = false; // a scroll area showing its horizontal bar

    bool has(const char* state) const { return states.contains(QLatin1String(state)); }
};

struct ShownWindow
{
    QString title;
    QString className;
    QRect rect;
    bool exposed = false;
    bool active = false;
    QString objectName;
    QString type;       // Qt::WindowType's key: "Window", "Dialog", "Popup", "Tool", "ToolTip" ...
    bool popup = false; // a menu, a drop-down list, a float panel: what Escape closes first
    bool modal = false;
    bool blocked = false;  // a modal window above it takes its input and its close
    bool onTop = false;    // asks to stay on top
    bool embedded = false; // shown in a scene of another window (the overlay's bars)
    quint32 id = 0;        // the native window
    quint32 transientFor = 0;
    QString menuTitle;  // a menu's title: the entry of its parent menu for a submenu
    QRect frame;        // with the window manager's frame, as the program knows it
    QString ownerClass; // the window it belongs to, for popups and tool windows
    QString ownerTitle;
    QString rootClass; // the top of its parents (a pin for the pin's bar and its lists)
    QString rootTitle;
    // For a popup: the widget that opens it (a list's box, a float panel's button).
    QString openerClass;
    QString openerObject;
    QString openerName;
    QRect openerRect;
    bool openerVisible = false;
    bool openerEnabled = false;
    QRect workArea;    // its screen's, where windows may stand
    QString directory; // a file dialog's folder
    int cursor = 0;    // the window's own cursor (Qt::CursorShape)
    // It or its child windows, by object name, left blocked though no modal window is open.
    QStringList staleBlocked;
};

// A popup the program holds, shown or not.
struct HeldPopup
{
    ShownWindow window;
    bool visible = false;
};

// One show of a top-level window, as the program recorded it (seq counts from the start).
struct WindowShow
{
    int seq = 0;
    ShownWindow window;
    QRect mappedAt; // where its native window was mapped: the place the program asked for
};

// Finds widgets of a running copy of the program through the program itself: a start with
// VELMO_TEST_QUERY_DIR set answers the script call velmoTest.widgets(name) with the shown
// windows' accessibility trees in that folder (app/core/TestWidgetQuery). The test clicks what it
// found with xdotool, as a user's pointer would. Each wait asks again until the answer matches.
class ProgramWidgets
{
public:
    // `folder` is the copy's VELMO_TEST_QUERY_DIR; `ask` hands script text to the running copy
    // (as a second instance does) and returns how that start ended (exit code 1: the running
    // copy did not take it).
    ProgramWidgets(QString folder, std::function<ChildResult(const QString&)> ask);
    // A driver that may end the program meanwhile (the soak kills it) stops waiting for an
    // answer, and every wait below, once this says so.
    void setGiveUp(std::function<bool()> giveUp) { m_giveUp = std::move(giveUp); }

    // The tree now; nothing when the program did not answer in time.
    std::optional<QList<ShownWidget>> read();
    QList<ShownWindow> windows() const { return m_windows; }
    // Of the last answer: the popups the program holds, every show of a top-level window so far,
    // and what Escape would close now (a class name, empty when nothing).
    QList<HeldPopup> popups() const { return m_popups; }
    QList<WindowShow> windowShows() const { return m_shows; }
    // Where the window's native window was last mapped (in the last answer); null if never.
    QRect lastMappedAt(const ShownWindow& window) const;
    QString innermostEscape() const { return m_innermostEscape; }
    // Whether the program was still making a window ahead for its next use (the next shot's).
    bool preparingAhead() const { return m_preparingAhead; }

    // Waits until an element matches; the first that did, nothing when none did in time.
    std::optional<ShownWidget> waitFor(const std::function<bool(const ShownWidget&)>& match,
                                       int timeoutMs = kDeadlineMs);
    // An element named `name` exactly (of `role` when given) that can be clicked: enabled, on a
    // shown window, not scrolled out of sight.
    std::optional<ShownWidget> waitNamed(const QString& name, const QString& role = {},
                                         int timeoutMs = kDeadlineMs);
    // An element whose name, value or description contains `text`.
    bool waitText(const QString& text, int timeoutMs = kDeadlineMs);
    // Waits until no element's name, value or description contains `text`.
    bool waitGone(const QString& text, int timeoutMs = kDeadlineMs);
    // The first element that matches and can be clicked, once it stands where it stood in the
    // answer before: a page that slides or a window the window manager is still placing moves
    // its buttons.
    std::optional<ShownWidget> waitSettled(const std::function<bool(const ShownWidget&)>& match);
    // Waits until a top-level window of the program matches; the first that did.
    std::optional<ShownWindow> waitWindow(const std::function<bool(const ShownWindow&)>& match,
                                          int timeoutMs = kDeadlineMs);
    // A shown window of that class that has the keyboard.
    bool waitActiveWindow(const QString& className, int timeoutMs = kDeadlineMs);
    // The kinds of system-wide input (JuxKeyMouseHook's hook types) the program listens to, as
    // it last answered.
    int globalInput() const { return m_globalInput; }
    // Waits until the program listens to the system-wide input `match` takes.
    bool waitGlobalInput(const std::function<bool(int)>& match, int timeoutMs = kDeadlineMs);
    // The last pointer event the program's windows handled and where (the server's pixels), as
    // it last answered.
    QEvent::Type pointerEvent() const { return m_pointerEvent; }
    QPoint pointerAt() const { return m_pointerAt; }
    // Waits until the last pointer event the program handled is of `type` at `at`. A window
    // manager that raises on click holds a press back until it has seen it, and keys sent after
    // the press may reach the program first; an answer alone does not say the press came.
    bool waitPointer(QEvent::Type type, const QPoint& at, int timeoutMs = kDeadlineMs);
    // A popup menu (of any class) shown with the keyboard.
    bool waitActiveMenu(int timeoutMs = kDeadlineMs);
    // Clicks the middle of that element.
    bool click(const std::function<bool(const ShownWidget&)>& match);
    bool clickNamed(const QString& name, const QString& role = {});
    static bool clickable(const ShownWidget& w);
    static void clickAt(const QPoint& at);

    // Every name, value and description of the last answer, for failure messages and for checks
    // of what shows.
    QString lastText() const { return m_lastText; }
    bool lastTextContains(const QString& text) const { return m_lastText.contains(text); }
    // The last answer one element a line (role, name, states, place), for failure messages.
    QString lastTree() const { return m_lastTree; }

    // Only a machine where the program cannot answer at all meets this.
    static constexpr int kDeadlineMs = 30000;

private:
    // Reads answers until `accept` takes one.
    bool waitAnswer(const std::function<bool(const QList<ShownWidget>&)>& accept, int timeoutMs);

    QString m_folder;
    std::function<ChildResult(const QString&)> m_ask;
    std::function<bool()> m_giveUp;
    int m_asked = 0;
    QString m_lastText;
    QString m_lastTree;
    QList<ShownWindow> m_windows;
    QList<HeldPopup> m_popups;
    QList<WindowShow> m_shows;
    QString m_innermostEscape;
    int m_globalInput = 0;
    bool m_preparingAhead = false;
    QEvent::Type m_pointerEvent = QEvent::None;
    QPoint m_pointerAt;
};

} // namespace velmo::test
