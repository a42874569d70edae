// The file-manager selection sources, driven through the fake desktop and the fake inspector
// over real files in a temporary folder.
#include "systemutils/ExplorerSelection.h"
#include "systemutils/QDirectoryOpusSelectedFileGrabber.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeFileManagerInspector.h"
#include "utils/LogSafe.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using velmo::platform::AccessibleItem;
using velmo::platform::AutomationElement;
using velmo::platform::AutomationQuery;
using velmo::platform::ShellItem;
using velmo::platform::ShellWindowsCheck;
using velmo::test::FakeDesktopModel;
using velmo::test::FakeFileManagerInspector;
using velmo::test::LogCapture;

namespace {

constexpr quint64 kWindow = 100;
constexpr quint32 kThread = 777;

class Selection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop.install();
        inspector.install();
        ASSERT_TRUE(dir.isValid());
        left = mkdir(QStringLiteral("left"));
        right = mkdir(QStringLiteral("right"));
    }

    QString mkdir(const QString& name) const
    {
        QDir(dir.path()).mkpath(name);
        return dir.path() + QLatin1Char('/') + name;
    }

    QString touch(const QString& folder, const QString& name) const
    {
        const QString path = folder + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }

    // The file manager's main window, in front, owned by a process of the given image.
    void frontWindow(const QString& processPath, const QString& className = QStringLiteral("MainWindow"))
    {
        auto& w = desktop.addWindow(kWindow, QRect(0, 0, 1000, 800), kThread);
        w.processPath = processPath;
        w.className = className;
        desktop.foreground = kWindow;
        desktop.threadInfo[kThread] = {true, kWindow, kWindow, 0, false, false};
        inspector.topLevelRects[kWindow] = QRect(0, 0, 1000, 800);
    }

    static QList<QUrl> urls(const QStringList& paths)
    {
        QList<QUrl> out;
        for (const QString& p : paths) {
            out << QUrl::fromLocalFile(p);
        }
        return out;
    }

    FakeDesktopModel desktop;
    FakeFileManagerInspector inspector;
    QTemporaryDir dir;
    QString left;
    QString right;
};

} // namespace

// ---- the entry and the shell's own views --------------------------------------------------

TEST_F(Selection, PlainProgramInFront)
{
    frontWindow(QStringLiteral("/usr/bin/gedit"));
    bool handled = true;
    EXPECT_TRUE(getExplorerSelectedFiles(&handled).isEmpty());
    EXPECT_FALSE(handled);
    EXPECT_TRUE(getExplorerSelectedFiles(nullptr).isEmpty());
    desktop.foreground = 0;
    EXPECT_TRUE(getExplorerSelectedFiles(&handled).isEmpty());
    EXPECT_FALSE(handled);
}

TEST_F(Selection, ShellBrowserWindowGivesItsViewsSelection)
{
    frontWindow(QStringLiteral("C:\\Windows\\explorer.exe"), QStringLiteral("CabinetWClass"));
    inspector.shellWindows.insert(kWindow);
    const quint64 tab = inspector.addControl(kWindow, QStringLiteral("ShellTabWindowClass"), QRect());
    const QString a = touch(left, QStringLiteral("a.png"));
    const QString b = touch(left, QStringLiteral("b.png"));
    const QString c = touch(right, QStringLiteral("c.png"));
    inspector.viewSelections[tab] = {{b, true}, {QString(), false}, {a, true}, {c, true}};
    bool handled = false;
    EXPECT_EQ(getExplorerSelectedFiles(&handled), urls({b, a, c}))
        << "the view's order, virtual items dropped";
    EXPECT_TRUE(handled);

    inspector.viewSelections[tab].clear();
    handled = false;
    EXPECT_TRUE(getExplorerSelectedFiles(&handled).isEmpty());
    EXPECT_TRUE(handled) << "an empty selection in the shell still counts as answered";
}

TEST_F(Selection, OlderTabWindowClassAndMissingTab)
{
    frontWindow(QStringLiteral("C:\\Windows\\explorer.exe"), QStringLiteral("ExploreWClass"));
    inspector.shellWindows.insert(kWindow);
    const QString a = touch(left, QStringLiteral("a.png"));
    bool handled = false;
    EXPECT_TRUE(getExplorerSelectedFiles(&handled).isEmpty());
    EXPECT_TRUE(handled);
    const quint64 tab = inspector.addControl(kWindow, QStringLiteral("TabWindowClass"), QRect());
    inspector.viewSelections[tab] = {{a, true}};
    EXPECT_EQ(getExplorerSelectedFiles(), urls({a}));
}

TEST_F(Selection, TypingInTheShellViewIsNoSelection)
{
    frontWindow(QStringLiteral("C:\\Windows\\explorer.exe"), QStringLiteral("CabinetWClass"));
    inspector.shellWindows.insert(kWindow);
    const quint64 tab = inspector.addControl(kWindow, QStringLiteral("ShellTabWindowClass"), QRect());
    inspector.viewSelections[tab] = {{touch(left, QStringLiteral("a.png")), true}};
    desktop.threadInfo[kThread].caretBlinking = true;
    bool handled = false;
    EXPECT_TRUE(getExplorerSelectedFiles(&handled).isEmpty());
    EXPECT_TRUE(handled);
}

TEST_F(Selection, DesktopSelection)
{
    frontWindow(QString(), QStringLiteral("WorkerW"));
    inspector.addControl(kWindow, QStringLiteral("SHELLDLL_DefView"), QRect());
    const QString a = touch(left, QStringLiteral("on-desktop.txt"));
    inspector.desktopSelection = QList<ShellItem>{{a, true}, {QStringLiteral("::{recycle}"), false}};
    bool handled = false;
    EXPECT_EQ(getExplorerSelectedFiles(&handled), urls({a}));
    EXPECT_TRUE(handled);
}

TEST_F(Selection, UnreadableShellWindowListLetsTheShellAnswer)
{
    frontWindow(QStringLiteral("C:\\Program Files\\GPSoftware\\Directory Opus\\dopus.exe"));
    inspector.shellCheck = {ShellWindowsCheck::CannotCreate, -2147221164,
                            QStringLiteral("Class not registered")};
    LogCapture log;
    bool handled = false;
    EXPECT_TRUE(getExplorerSelectedFiles(&handled).isEmpty());
    EXPECT_TRUE(handled);
    EXPECT_EQ(log.lines(QtCriticalMsg).value(0),
              QStringLiteral("[FileExplorerHelper::isShellForeground] Failed to create instance.  "
                             "-2147221164 \"Class not registered\""));
    EXPECT_TRUE(inspector.started.isEmpty()) << "no other source ran";

    log.clear();
    inspector.shellCheck = {ShellWindowsCheck::CannotEnumerate, 1, QStringLiteral("No such interface")};
    getExplorerSelectedFiles();
    EXPECT_EQ(log.lines(QtCriticalMsg).value(0),
              QStringLiteral("[FileExplorerHelper::isShellForeground] Failed to enum explorer Windows.  \"No "
                             "such interface\""));
}

// ---- Directory Opus ----------------------------------------------------------------------

namespace {

AccessibleItem node(const QString& name, const QRect& rect, bool selected = false)
{
    AccessibleItem n;
    n.name = name;
    n.rect = rect;
    n.selected = selected;
    return n;
}

} // namespace

TEST_F(Selection, DirectoryOpusItemsGoToTheirPanesFolder)
{
    frontWindow(QStringLiteral("C:\\Program Files\\GPSoftware\\Directory Opus\\DOPUS.EXE"));
    const QString a = touch(left, QStringLiteral("a.txt"));
    const QString b = touch(right, QStringLiteral("b.txt"));
    inspector.addControl(kWindow, QStringLiteral("ComboBoxEx32"), QRect(0, 40, 500, 24),
                         QStringLiteral("  ") + left + QStringLiteral("/*.*"));
    inspector.addControl(kWindow, QStringLiteral("dopus.filedisplaycontainer"), QRect(500, 40, 500, 24),
                         right);
    inspector.addControl(kWindow, QStringLiteral("ComboBoxEx32"), QRect(0, 0, 1000, 20),
                         QStringLiteral("not a folder"));
    const quint64 leftList =
        inspector.addControl(kWindow, QStringLiteral("dopus.filedisplay"), QRect(0, 64, 500, 700));
    const quint64 rightList =
        inspector.addControl(kWindow, QStringLiteral("dopus.iconfiledisplay"), QRect(500, 64, 500, 700));

    velmo::platform::AccessibleQuery leftObject;
    leftObject.ok = true;
    leftObject.selection = {node(QStringLiteral("a.txt\t12 KB\tText"), QRect(10, 80, 300, 16)),
                            node(QStringLiteral("a.txt"), QRect(10, 80, 300, 16)), // twice in one display
                            node(QStringLiteral("   "), QRect(10, 96, 300, 16))};
    inspector.accessible[leftList] = leftObject;

    // The right display reports no selection itself: its tree is searched.
    velmo::platform::AccessibleQuery rightObject;
    rightObject.ok = true;
    AccessibleItem group = node(QStringLiteral("group"), QRect());
    group.children = {node(QStringLiteral("b.txt"), QRect(520, 80, 300, 16), true),
                      node(QStringLiteral("gone.txt"), QRect(520, 96, 300, 16), true),
                      node(QStringLiteral("unselected.txt"), QRect(520, 112, 300, 16))};
    rightObject.root.children = {group};
    inspector.accessible[rightList] = rightObject;

    LogCapture log;
    bool handled = false;
    EXPECT_EQ(getExplorerSelectedFiles(&handled), urls({a, b}));
    EXPECT_TRUE(handled);
    const QString gone = right + QStringLiteral("/gone.txt");
    EXPECT_TRUE(log.contains(QStringLiteral("[QDirectoryOpusSelectedFileGrabber::filesFromItems] Selected "
                                            "path does not exist: \"") +
                             describePathForLog(gone)));
    EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("gone.txt")))
        << "no path in clear";
    EXPECT_TRUE(inspector.started.isEmpty());
}

TEST_F(Selection, DirectoryOpusSearchesItsTreeSixLevelsDeep)
{
    frontWindow(QStringLiteral("/opt/dopus/dopus.exe"));
    inspector.addControl(kWindow, QStringLiteral("ComboBoxEx32"), QRect(0, 0, 1000, 20), left);
    const quint64 list =
        inspector.addControl(kWindow, QStringLiteral("dopus.filedisplay"), QRect(0, 20, 1000, 700));
    const QString shallow = touch(left, QStringLiteral("level6.txt"));
    touch(left, QStringLiteral("level7.txt"));
    velmo::platform::AccessibleQuery object;
    object.ok = true;
    // Children of the object are at depth 0; the walk looks at children down to depth 6.
    AccessibleItem* level = &object.root;
    for (int depth = 0; depth <= 7; ++depth) {
        level->children = {node(QStringLiteral("level%1.txt").arg(depth), QRect(0, 40, 100, 16), depth >= 6)};
        level = &level->children.first();
    }
    inspector.accessible[list] = object;
    EXPECT_EQ(getExplorerSelectedFiles(), urls({shallow}));
}

TEST_F(Selection, DirectoryOpusWithoutAccessibilityWarnsWithTheResultCode)
{
    frontWindow(QStringLiteral("/opt/dopus/dopus.exe"));
    const quint64 list =
        inspector.addControl(kWindow, QStringLiteral("dopus.filedisplay"), QRect(0, 20, 1000, 700));
    inspector.accessible[list].errorCode = 0x80004005;
    LogCapture log;
    EXPECT_TRUE(getExplorerSelectedFiles().isEmpty());
    EXPECT_TRUE(
        log.contains(QStringLiteral("[QDirectoryOpusSelectedFileGrabber::itemsFromAccessibility] "
                                    "AccessibleObjectFromWindow failed class: \"dopus.filedisplay\" hr: "
                                    "\"0x80004005\"")));
    EXPECT_TRUE(log.contains(QStringLiteral("dopusrt.exe not found")));
}

TEST_F(Selection, DirectoryOpusCommandToolRoundTripsTheClipboard)
{
    frontWindow(QStringLiteral("C:\\Program Files\\GPSoftware\\Directory Opus\\dopus.exe"));
    const QString a = touch(left, QStringLiteral("first file.txt"));
    const QString b = touch(right, QStringLiteral("second.txt"));
    inspector.programs.insert(QDirectoryOpusSelectedFileGrabber::kToolPath);
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* before = new QMimeData;
    before->setText(QStringLiteral("what the user copied"));
    before->setData(QStringLiteral("application/x-velmo-test"), QByteArray("\x01\x02", 2));
    clipboard->setMimeData(before);

    inspector.onStart = [&](const QString&, const QStringList&) {
        // The tool answers a little later, as another process would.
        QTimer::singleShot(60, [&] {
            QGuiApplication::clipboard()->setText(
                QStringLiteral("\"") + a + QStringLiteral("\"\r\n") + b + QStringLiteral("\n\n") + left +
                QStringLiteral("/missing.txt\n") + b + QStringLiteral("\nrelative.txt"));
        });
        return true;
    };
    bool handled = false;
    EXPECT_EQ(getExplorerSelectedFiles(&handled), urls({a, b}));
    EXPECT_TRUE(handled);
    ASSERT_EQ(inspector.started.size(), 1);
    EXPECT_EQ(inspector.started.first().first, QDirectoryOpusSelectedFileGrabber::kToolPath);
    EXPECT_EQ(
        inspector.started.first().second,
        (QStringList{QStringLiteral("/acmd"), QStringLiteral("Clipboard"), QStringLiteral("COPYNAMES=unc")}));
    EXPECT_EQ(clipboard->text(), QStringLiteral("what the user copied"));
    EXPECT_EQ(clipboard->mimeData()->data(QStringLiteral("application/x-velmo-test")),
              QByteArray("\x01\x02", 2));
}

TEST_F(Selection, DirectoryOpusToolThatNeverAnswers)
{
    frontWindow(QStringLiteral("C:\\Program Files\\GPSoftware\\Directory Opus\\dopus.exe"));
    inspector.programs.insert(QDirectoryOpusSelectedFileGrabber::kToolPath);
    inspector.onStart = [](const QString&, const QStringList&) { return true; };
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    LogCapture log;
    QElapsedTimer timer;
    timer.start();
    bool handled = true;
    EXPECT_TRUE(getExplorerSelectedFiles(&handled).isEmpty());
    EXPECT_FALSE(handled);
    EXPECT_GE(timer.elapsed(), QDirectoryOpusSelectedFileGrabber::kClipboardWaitMs);
    EXPECT_TRUE(log.contains(QStringLiteral("No selected files from Directory Opus command")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    log.clear();
    inspector.onStart = [](const QString&, const QStringList&) { return false; };
    EXPECT_TRUE(getExplorerSelectedFiles().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to run dopusrt")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(Selection, DirectoryOpusToolIsOnlyTakenFromItsInstallFolder)
{
    // A process that merely calls itself dopus.exe, with a "dopusrt.exe" of its own beside it.
    const QString folder = mkdir(QStringLiteral("impostor"));
    const QString image = touch(folder, QStringLiteral("dopus.exe"));
    inspector.programs.insert(touch(folder, QStringLiteral("dopusrt.exe")));
    inspector.programs.insert(QDir::toNativeSeparators(folder + QStringLiteral("/dopusrt.exe")));
    frontWindow(image);
    LogCapture log;
    EXPECT_TRUE(getExplorerSelectedFiles().isEmpty());
    EXPECT_TRUE(inspector.started.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral(
        "[QDirectoryOpusSelectedFileGrabber::filesFromClipboardCommand] dopusrt.exe not found")));
}

TEST_F(Selection, DialogInFrontSpeaksForItsOwner)
{
    frontWindow(QStringLiteral("/opt/dopus/dopus.exe"));
    inspector.addControl(kWindow, QStringLiteral("ComboBoxEx32"), QRect(0, 0, 1000, 20), left);
    const quint64 list =
        inspector.addControl(kWindow, QStringLiteral("dopus.filedisplay"), QRect(0, 20, 1000, 700));
    const QString a = touch(left, QStringLiteral("a.txt"));
    inspector.accessible[list].ok = true;
    inspector.accessible[list].selection = {node(QStringLiteral("a.txt"), QRect(0, 40, 100, 16))};
    // A find dialog of the file manager is in front and holds the focus.
    auto& dialog = desktop.addWindow(200, QRect(100, 100, 300, 200), kThread);
    dialog.processPath = QStringLiteral("/opt/dopus/dopus.exe");
    desktop.owners[200] = kWindow;
    desktop.foreground = 200;
    desktop.threadInfo[kThread] = {true, 200, 200, 0, false, false};
    EXPECT_EQ(getExplorerSelectedFiles(), urls({a}));
}

// ---- list-control file managers ----------------------------------------------------------

namespace {

struct Commander
{
    quint64 leftPath = 0;
    quint64 rightPath = 0;
    quint64 leftList = 0;
    quint64 rightList = 0;
};

} // namespace

class ListControls : public Selection
{
protected:
    // Two list boxes side by side, a path label above each.
    Commander twoPanes(const QString& listClass = QStringLiteral("TMyListBox"))
    {
        frontWindow(QStringLiteral("C:\\totalcmd\\TOTALCMD64.EXE"));
        Commander c;
        c.leftPath = inspector.addControl(kWindow, QStringLiteral("TMyPanel"), QRect(0, 60, 500, 20));
        c.rightPath = inspector.addControl(kWindow, QStringLiteral("TMyPanel"), QRect(500, 60, 500, 20));
        c.leftList = inspector.addControl(kWindow, listClass, QRect(0, 80, 500, 700));
        c.rightList = inspector.addControl(kWindow, listClass, QRect(500, 80, 500, 700));
        inspector.automationNames[c.leftPath] = left + QStringLiteral("/*.*");
        inspector.automationNames[c.rightPath] = right + QStringLiteral("/*.*");
        return c;
    }

    void focusOn(quint64 control) { desktop.threadInfo[kThread].focusWindow = control; }
};

TEST_F(ListControls, FocusedListIsReadInItsOwnFolder)
{
    const Commander c = twoPanes();
    const QString r1 = touch(right, QStringLiteral("one.txt"));
    const QString r2 = touch(right, QStringLiteral("report.pdf"));
    const QString r3 = touch(right, QStringLiteral("three.txt"));
    touch(left, QStringLiteral("one.txt"));
    inspector.listBoxes[c.leftList] = {1, {0}, 0, {QStringLiteral("one.txt")}};
    inspector.listBoxes[c.rightList] = {3,
                                        {0, 1, 2},
                                        0,
                                        {QStringLiteral("one.txt"),
                                         QStringLiteral("report.pdf\t2 MB\t2024-05-01"),
                                         QStringLiteral(" three.txt ")}};
    focusOn(c.rightList);
    bool handled = false;
    EXPECT_EQ(getExplorerSelectedFiles(&handled), urls({r1, r2, r3}));
    EXPECT_TRUE(handled);
}

TEST_F(ListControls, FocusInsideAListOrBesideItByGeometry)
{
    const Commander c = twoPanes();
    const QString l1 = touch(left, QStringLiteral("l.txt"));
    const QString r1 = touch(right, QStringLiteral("r.txt"));
    inspector.listBoxes[c.leftList] = {1, {0}, 0, {QStringLiteral("l.txt")}};
    inspector.listBoxes[c.rightList] = {1, {0}, 0, {QStringLiteral("r.txt")}};

    // The focus is on an edit control inside the left list.
    const quint64 edit =
        inspector.addControl(kWindow, QStringLiteral("Edit"), QRect(10, 100, 200, 20), {}, c.leftList);
    focusOn(edit);
    EXPECT_EQ(getExplorerSelectedFiles(), urls({l1}));

    // A floating control over the right list: its centre decides.
    const quint64 floating =
        inspector.addControl(kWindow, QStringLiteral("TInEdit"), QRect(600, 300, 100, 20));
    focusOn(floating);
    EXPECT_EQ(getExplorerSelectedFiles(), urls({r1}));

    // The main window itself has the focus: its centre (500, 400) lies in the right list.
    focusOn(kWindow);
    EXPECT_EQ(getExplorerSelectedFiles(), urls({r1}));

    // Nothing has the focus: every list is read.
    focusOn(0);
    desktop.threadInfo[kThread].activeWindow = 0;
    EXPECT_EQ(getExplorerSelectedFiles(), urls({l1, r1}));
}

TEST_F(ListControls, SameFileFromTwoListsAppearsOnce)
{
    const Commander c = twoPanes();
    const QString shared = touch(left, QStringLiteral("shared.txt"));
    inspector.listBoxes[c.leftList] = {1, {0}, 0, {QStringLiteral("shared.txt")}};
    inspector.listBoxes[c.rightList] = {1, {0}, 0, {shared}}; // absolute in the right list
    focusOn(0);
    desktop.threadInfo[kThread].activeWindow = 0;
    EXPECT_EQ(getExplorerSelectedFiles(), urls({shared}));
}

TEST_F(ListControls, ListBoxWithoutMultipleSelectionUsesItsCurrentRow)
{
    const Commander c = twoPanes();
    const QString r = touch(right, QStringLiteral("current.txt"));
    focusOn(c.rightList);
    inspector.listBoxes[c.rightList] = {-1, {}, 1, {QStringLiteral("x"), QStringLiteral("current.txt")}};
    EXPECT_EQ(getExplorerSelectedFiles(), urls({r}));
    inspector.listBoxes[c.rightList].selectionCount = 0;
    EXPECT_EQ(getExplorerSelectedFiles(), urls({r}));

    inspector.listBoxes[c.rightList].currentRow = -1;
    LogCapture log;
    bool handled = true;
    EXPECT_TRUE(getExplorerSelectedFiles(&handled).isEmpty());
    EXPECT_FALSE(handled);
    EXPECT_TRUE(log.contains(QStringLiteral("[QDirSelectedFileGrabber::filesFromAutomation] Failed to create "
                                            "UI Automation")))
        << "an empty list moves on to UI automation";
}

TEST_F(ListControls, DesktopLabelStandsForTheDesktopFolder)
{
    const Commander c = twoPanes();
    const QString desktopFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QDir().mkpath(desktopFolder);
    const QString onDesktop = touch(desktopFolder, QStringLiteral("note.txt"));
    inspector.automationNames[c.rightPath] = QStringLiteral("桌面");
    inspector.listBoxes[c.rightList] = {1, {0}, 0, {QStringLiteral("note.txt")}};
    focusOn(c.rightList);
    EXPECT_EQ(getExplorerSelectedFiles(), urls({QFileInfo(onDesktop).absoluteFilePath()}));
    inspector.automationNames[c.rightPath] = QStringLiteral("\\\\Desktop");
    EXPECT_EQ(getExplorerSelectedFiles(), urls({QFileInfo(onDesktop).absoluteFilePath()}));
}

TEST_F(ListControls, NoFolderAndRelativeNamesWarnsThenAsksAutomation)
{
    const Commander c = twoPanes();
    inspector.automationNames.clear();
    inspector.listBoxes[c.rightList] = {1, {0}, 0, {QStringLiteral("x.txt")}};
    focusOn(c.rightList);
    LogCapture log;
    EXPECT_TRUE(getExplorerSelectedFiles().isEmpty());
    const QStringList warnings = log.lines(QtWarningMsg);
    EXPECT_EQ(warnings.value(0),
              QStringLiteral("[QDirSelectedFileGrabber::SelectedFilesFromListBox] Failed to detect "
                             "pane directory"));
    EXPECT_TRUE(warnings.value(1).contains(QStringLiteral("Failed to create UI Automation")));
}

TEST_F(ListControls, RenamedFileIsReportedWithoutItsPath)
{
    const Commander c = twoPanes();
    const QString kept = touch(right, QStringLiteral("kept.txt"));
    inspector.listBoxes[c.rightList] = {
        2, {0, 1}, 0, {QStringLiteral("renamed.txt"), QStringLiteral("kept.txt")}};
    focusOn(c.rightList);
    LogCapture log;
    EXPECT_EQ(getExplorerSelectedFiles(), urls({kept}));
    EXPECT_EQ(
        log.lines(QtWarningMsg).value(0),
        QStringLiteral("[QDirSelectedFileGrabber::SelectedFilesFromListBox] Selected path does not exist: ") +
            describePathForLog(right + QStringLiteral("/renamed.txt")));
}

TEST_F(ListControls, ListViewTextsAreReadWithTheTargetProcesssLayout)
{
    for (const int bitness : {32, 64}) {
        SCOPED_TRACE(bitness);
        const Commander c = twoPanes(QStringLiteral("SysListView32"));
        const QString a = touch(right, QStringLiteral("alpha.txt"));
        const QString b = touch(right, QStringLiteral("beta.txt"));
        FakeFileManagerInspector::ListView view;
        view.process = 4242;
        view.bitness = bitness;
        view.rows = {{QStringLiteral("alpha.txt"), QStringLiteral("1 KB")},
                     {QStringLiteral("skipped.txt")},
                     {QStringLiteral("beta.txt"), QStringLiteral("2 KB")}};
        view.selected = {0, 2};
        inspector.listViews[c.rightList] = view;
        focusOn(c.rightList);
        EXPECT_EQ(getExplorerSelectedFiles(), urls({a, b}));
        EXPECT_EQ(inspector.liveBlocks(), 0) << "every block in the other process is freed";
        EXPECT_EQ(inspector.openProcesses(), 0);
        inspector.controls.clear();
    }
}

TEST_F(ListControls, ListViewOfUnknownBitnessIsLeftToAutomation)
{
    const Commander c = twoPanes(QStringLiteral("SysListView32"));
    touch(right, QStringLiteral("alpha.txt"));
    inspector.listViews[c.rightList] = {4242, 32, {{QStringLiteral("alpha.txt")}}, {0}};
    inspector.bitness[c.rightList] = 0;
    focusOn(c.rightList);
    LogCapture log;
    EXPECT_TRUE(getExplorerSelectedFiles().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("unknown bitness of the list's process")));
    EXPECT_EQ(inspector.liveBlocks(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Failed to create UI Automation")));
}

TEST_F(ListControls, ListViewMemoryFailuresAreReported)
{
    const Commander c = twoPanes(QStringLiteral("SysListView32"));
    inspector.listViews[c.rightList] = {4242, 64, {{QStringLiteral("alpha.txt")}}, {0}};
    focusOn(c.rightList);
    LogCapture log;
    inspector.openProcessFails = true;
    getExplorerSelectedFiles();
    EXPECT_TRUE(
        log.contains(QStringLiteral("[QDirSelectedFileGrabber::readRemoteListViewText] OpenProcess failed")));
    inspector.openProcessFails = false;
    inspector.allocateFails = true;
    log.clear();
    getExplorerSelectedFiles();
    EXPECT_TRUE(log.contains(
        QStringLiteral("[QDirSelectedFileGrabber::readRemoteListViewText] VirtualAllocEx failed")));
    EXPECT_EQ(inspector.openProcesses(), 0);
}

TEST_F(ListControls, AddressBoxWinsOverANearerLabel)
{
    frontWindow(QStringLiteral("C:\\q-dir\\Q-Dir_x64.exe"));
    const quint64 box = inspector.addControl(kWindow, QStringLiteral("ComboBoxEx32"), QRect(0, 0, 600, 24));
    const quint64 label = inspector.addControl(kWindow, QStringLiteral("Static"), QRect(0, 50, 600, 20));
    const quint64 list = inspector.addControl(kWindow, QStringLiteral("ListBox"), QRect(0, 80, 600, 500));
    inspector.automationNames[box] = right;
    inspector.automationNames[label] = left;
    const QString r = touch(right, QStringLiteral("x.txt"));
    touch(left, QStringLiteral("x.txt"));
    inspector.listBoxes[list] = {1, {0}, 0, {QStringLiteral("x.txt")}};
    focusOn(list);
    EXPECT_EQ(getExplorerSelectedFiles(), urls({r}));
}

// ---- UI automation -----------------------------------------------------------------------

namespace {

AutomationElement element(int type, const QString& name, const QRect& rect, bool selected = false)
{
    AutomationElement e;
    e.controlType = type;
    e.name = name;
    e.rect = rect;
    e.selectable = type != AutomationElement::OtherControl;
    e.selected = selected;
    return e;
}

} // namespace

class Automation : public Selection
{
protected:
    void SetUp() override
    {
        Selection::SetUp();
        frontWindow(QStringLiteral("C:\\fc\\FreeCommanderXE.exe"));
        tree.failure = AutomationQuery::NoFailure;
        tree.root =
            element(AutomationElement::OtherControl, QStringLiteral("FreeCommander"), QRect(0, 0, 1000, 800));
        AutomationElement leftBar = element(AutomationElement::OtherControl, left, QRect(0, 40, 500, 20));
        AutomationElement rightBar =
            element(AutomationElement::OtherControl, QString(), QRect(500, 40, 500, 20));
        rightBar.value = right; // a path box shows its path as its value
        tree.root.children = {leftBar, rightBar};
    }

    void select(const QString& name, const QRect& rect, int type = AutomationElement::ListItemControl)
    {
        tree.root.children << element(type, name, rect, true);
    }

    void commit() { inspector.automation[kWindow] = tree; }

    AutomationQuery tree;
};

TEST_F(Automation, SelectionSpreadOverPanesIsNarrowedToTheFocusedOne)
{
    const QString l = touch(left, QStringLiteral("l.txt"));
    const QString r1 = touch(right, QStringLiteral("r1.txt"));
    const QString r2 = touch(right, QStringLiteral("r2.txt"));
    select(QStringLiteral("l.txt"), QRect(10, 80, 300, 16));
    select(QStringLiteral("r1.txt"), QRect(510, 80, 300, 16), AutomationElement::DataItemControl);
    select(QStringLiteral("r2.txt"), QRect(510, 96, 300, 16));
    tree.root.children << element(AutomationElement::ListItemControl, QStringLiteral("unselected.txt"),
                                  QRect(510, 112, 300, 16));
    tree.focused =
        element(AutomationElement::ListItemControl, QStringLiteral("r2.txt"), QRect(510, 96, 300, 16));
    commit();
    bool handled = false;
    EXPECT_EQ(getExplorerSelectedFiles(&handled), urls({r1, r2}));
    EXPECT_TRUE(handled);

    // A focused element outside the window does not narrow anything.
    tree.focused->rect = QRect(990, 96, 300, 16);
    commit();
    EXPECT_EQ(getExplorerSelectedFiles(), urls({l, r1, r2}));
}

TEST_F(Automation, FilesArePreferredOverFolders)
{
    const QString a = touch(left, QStringLiteral("a.txt"));
    const QString b = touch(left, QStringLiteral("b.txt"));
    const QString sub = mkdir(QStringLiteral("left/sub"));
    select(QStringLiteral("a.txt"), QRect(10, 80, 300, 16));
    select(QStringLiteral("sub"), QRect(10, 96, 300, 16));
    select(QStringLiteral("b.txt"), QRect(10, 112, 300, 16));
    commit();
    EXPECT_EQ(getExplorerSelectedFiles(), urls({a, b}));

    const QString sub2 = mkdir(QStringLiteral("left/sub2"));
    tree.root.children = tree.root.children.mid(0, 2);
    select(QStringLiteral("sub"), QRect(10, 96, 300, 16));
    select(QStringLiteral("sub2"), QRect(10, 112, 300, 16));
    commit();
    EXPECT_EQ(getExplorerSelectedFiles(), urls({sub, sub2}));
}

TEST_F(Automation, FocusedElementStandsInForAnEmptySelection)
{
    const QString r = touch(right, QStringLiteral("focused.txt"));
    AutomationElement focused =
        element(AutomationElement::ListItemControl, QString(), QRect(510, 80, 300, 16));
    focused.value = QStringLiteral("focused.txt");
    tree.focused = focused;
    commit();
    EXPECT_EQ(getExplorerSelectedFiles(), urls({r}));

    tree.focused.reset();
    commit();
    LogCapture log;
    EXPECT_TRUE(getExplorerSelectedFiles().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("[QDirSelectedFileGrabber::filesFromAutomation] No selected UIA "
                                            "items")));
}

TEST_F(Automation, PathBoxAboveBeatsANearerOneBelowAndWindowTextsCount)
{
    // Only window texts name the folders here, and a misleading box sits just below the item.
    tree.root.children.clear();
    inspector.addControl(kWindow, QStringLiteral("TEdit"), QRect(0, 40, 500, 20), right);
    inspector.addControl(kWindow, QStringLiteral("TEdit"), QRect(0, 100, 500, 20), left);
    const QString r = touch(right, QStringLiteral("x.txt"));
    touch(left, QStringLiteral("x.txt"));
    select(QStringLiteral("x.txt"), QRect(10, 80, 300, 16));
    commit();
    EXPECT_EQ(getExplorerSelectedFiles(), urls({r}));
}

TEST_F(Automation, MissingRootIsReported)
{
    tree.failure = AutomationQuery::NoRootElement;
    commit();
    LogCapture log;
    EXPECT_TRUE(getExplorerSelectedFiles().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("[QDirSelectedFileGrabber::filesFromAutomation] Failed to get "
                                            "root element")));
}
