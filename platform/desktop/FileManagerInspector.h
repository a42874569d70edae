#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace velmo::platform {

// A child window (control) inside another program's window, in enumeration order.
struct UiControl
{
    quint64 id = 0;
    quint64 parent = 0;
    QString className;
    QString text; // the window's own text (title or caption)
    QRect rect;   // screen pixels
};

// An object of an accessibility tree, as a screen reader sees it.
struct AccessibleItem
{
    QString name;
    QRect rect; // empty when the object has no location
    bool selected = false;
    QList<AccessibleItem> children;
};

struct AccessibleQuery
{
    bool ok = false;
    quint32 errorCode = 0;           // why there is no object when !ok
    QList<AccessibleItem> selection; // what the object reports as its selection, possibly nothing
    AccessibleItem root;
};

// An element of a UI-automation control view.
struct AutomationElement
{
    enum ControlType
    {
        OtherControl = 0,
        ListItemControl = 50007,
        DataItemControl = 50029
    };

    int controlType = OtherControl;
    QString name;
    QString value; // of its value pattern, empty without one
    QRect rect;
    bool selectable = false; // has a selection-item pattern
    bool selected = false;
    QList<AutomationElement> children;
};

struct AutomationQuery
{
    enum Failure
    {
        NoFailure,
        CannotCreate,
        NoRootElement
    };

    Failure failure = CannotCreate;
    AutomationElement root;
    std::optional<AutomationElement> focused;
};

// One item of a shell view's selection.
struct ShellItem
{
    QString path; // the file-system path, empty for a virtual item
    bool hasFileSystemPath = false;
};

struct ShellWindowsCheck
{
    enum Answer
    {
        IsShellWindow,
        NotShellWindow,
        CannotCreate,
        CannotList,
        CannotEnumerate
    };

    Answer answer = NotShellWindow;
    qint32 code = 0; // the failure's result code
    QString message; // the system's text for it
};

// What a screen reader or automation client can learn about another program's windows: its
// controls, list rows, accessibility and automation trees, its memory for list-view texts,
// and the shell's file views. Where the desktop offers none of this the answers are empty.
class FileManagerInspector
{
public:
    virtual ~FileManagerInspector();

    static FileManagerInspector& instance();
    static void setBackendForTest(FileManagerInspector* fake);

    // The shell's own file views.
    virtual ShellWindowsCheck checkShellWindow(quint64 window) = 0;
    virtual std::optional<QList<ShellItem>> shellDesktopSelection() = 0;
    virtual std::optional<QList<ShellItem>> shellViewSelection(quint64 tabWindow) = 0;

    // Controls.
    virtual QList<UiControl> descendants(quint64 window) = 0;
    virtual quint64 parentOf(quint64 control) = 0;
    virtual std::optional<QRect> windowRect(quint64 control) = 0;
    virtual QString className(quint64 control) = 0;

    // List views and list boxes; -1 stands for "none" or an error, as the controls answer.
    virtual int nextSelectedRow(quint64 listView, int after) = 0;
    virtual int listBoxSelectionCount(quint64 listBox) = 0;
    virtual QList<int> listBoxSelectedRows(quint64 listBox, int max) = 0;
    virtual int listBoxCurrentRow(quint64 listBox) = 0;
    virtual int listBoxTextLength(quint64 listBox, int row) = 0;
    virtual std::optional<QString> listBoxText(quint64 listBox, int row) = 0;

    // A list view hands out its texts only into memory of its own process.
    virtual int processBitness(quint64 control) = 0;  // 32 or 64; 0 when unknown
    virtual quint64 openProcess(quint64 control) = 0; // 0 on failure
    virtual quint64 allocate(quint64 process, int size) = 0;
    virtual bool write(quint64 process, quint64 address, const QByteArray& data) = 0;
    virtual void requestItemText(quint64 listView, int row, quint64 recordAddress) = 0;
    virtual std::optional<QByteArray> read(quint64 process, quint64 address, int size) = 0;
    virtual void release(quint64 process, quint64 address) = 0;
    virtual void closeProcess(quint64 process) = 0;

    // Accessibility and automation.
    virtual AccessibleQuery accessibleObject(quint64 window) = 0;
    virtual AutomationQuery automationTree(quint64 window) = 0;
    virtual QString automationName(quint64 control) = 0;

    // A file manager's own command tools.
    virtual bool programExists(const QString& path) = 0;
    virtual bool startDetached(const QString& program, const QStringList& args) = 0;
};

} // namespace velmo::platform
