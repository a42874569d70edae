// The installer's window under Xvfb with openbox, driven as a user drives it (xdotool) while the
// setup program's side waits in JuxUI_RunModal or polls.
#include "../installerui/InstallerFixtures.h"
#include "../installerui/JuxUIHost.h"
#include "support/ScopedEnv.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>

#include <chrono>
#include <cstdio>
#include <future>
#include <sys/stat.h>
#include <cstdlib>
#include <thread>
#include <xcb/shape.h>
#include <xcb/xcb.h>

using namespace velmo::test::installer;

namespace {

std::string run(const std::string& command)
{
    return commandOutput(command);
}

class InstallerWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui.loaded()) << ui.loadError();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        ui.LoadLanguage(nullptr, u"english");
    }
    void TearDown() override { ui.Destroy(); }

    // Creates and shows the window on the page, waits until it is mapped where it stays.
    void open(int page)
    {
        ASSERT_EQ(ui.Create(page, 96), 1);
        ui.Show();
        waitUntil([&] {
            ui.Poll();
            window = run("xdotool search --onlyvisible --class Velmo.VectorInstaller.Window 2>/dev/null | head -1");
            return !window.empty();
        });
        ASSERT_FALSE(window.empty());
        place = velmo::test::waitForStillPlace(
            [&] {
                ui.Poll();
                return velmo::test::xwininfoGeometry(QString::fromStdString(window));
            },
            300, 5000);
        ASSERT_FALSE(place.isNull());
        run("xdotool windowactivate --sync " + window + " 2>/dev/null");
    }

    // xdotool steps run beside the call that waits (RunModal, or polling).
    std::future<void> drive(const std::string& steps)
    {
        return std::async(std::launch::async, [steps] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            run(steps);
        });
    }

    std::string click(int x, int y)
    {
        return "xdotool mousemove " + std::to_string(place.x() + x) + " " + std::to_string(place.y() + y)
               + " sleep 0.1 click 1 sleep 0.2; ";
    }

    int pollFor(int wanted, int ms = 5000)
    {
        for (int waited = 0; waited < ms; waited += 20) {
            const int action = ui.Poll();
            if (action != 0) {
                return action;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return wanted == 0 ? 0 : -1;
    }

    QImage area(const QRect& logical)
    {
        for (int i = 0; i < 10; ++i) {
            ui.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return velmo::test::rootArea(logical.translated(place.topLeft()));
    }

    // What the library told of the server's answers (an X error names its request), for a failure.
    std::string logged() { return "the library's log:\n" + ui.drainLog(); }

    JuxUIHost ui;
    std::string window;
    QRect place;
};

} // namespace

TEST_F(InstallerWindow, OwnWindowIsTitledCentredAndUndecorated)
{
    open(0);
    EXPECT_EQ(run("xdotool getwindowname " + window), "Welcome to Velmo");
    EXPECT_EQ(place.size(), QSize(720, 480));
    // The work area of a bare openbox session is the whole 1920 x 1080 screen.
    EXPECT_EQ(place.topLeft(), QPoint(600, 300));
    EXPECT_NE(run("xprop -id " + window + " WM_CLASS"), "");
    EXPECT_NE(run("xprop -id " + window + " WM_CLASS").find("\"Velmo.VectorInstaller.Window\""), std::string::npos);
    EXPECT_NE(run("xwininfo -children -id " + window).find("Velmo.VectorInstaller.View"), std::string::npos)
        << logged();
    // Faded in from transparent to opaque once shown and painted.
    const std::string opaque = "_NET_WM_WINDOW_OPACITY(CARDINAL) = 4294967295";
    waitUntil([&] {
        ui.Poll();
        return run("xprop -id " + window + " _NET_WM_WINDOW_OPACITY") == opaque;
    });
    EXPECT_EQ(run("xprop -id " + window + " _NET_WM_WINDOW_OPACITY"), opaque);
}

// Every clickable thing and the path box carry the text they show as their window's name, in the
// language chosen: tools find them there, and a click on the window so found does what it says.
TEST_F(InstallerWindow, EveryElementWindowIsNamedByTheTextItShows)
{
    ui.LoadLanguage(nullptr, u"german");
    open(1);
    const std::string tree = run("xwininfo -tree -id " + window);
    for (const char* name : {"\"Zurück\"", "\"Installation starten\"", "\"Installationsort\"", "\"Minimize\"",
                             "\"Schließen\""}) {
        EXPECT_NE(tree.find(name), std::string::npos) << name << "\n" << tree << logged();
    }
    // No element window without a name: every input-only child of the view is named.
    EXPECT_EQ(tree.find("(has no name): ()  1x1+"), std::string::npos);
    // The same page in English, its Back button found by name and clicked.
    ui.Destroy();
    window.clear();
    ui.LoadLanguage(nullptr, u"english");
    open(1);
    const std::string back = run("xdotool search --name '^Back$' 2>/dev/null | head -1");
    ASSERT_FALSE(back.empty()) << run("xwininfo -tree -id " + window);
    auto steps = drive("xdotool mousemove --window " + back + " 5 5 sleep 0.1 click 1; ");
    EXPECT_NE(pollFor(1), -1) << "the named button takes the click";
    steps.get();
}

TEST_F(InstallerWindow, FadesInFromTransparentAndOutBeforeHiding)
{
    ASSERT_EQ(ui.Create(0, 96), 1);
    const std::string hidden = run("xdotool search --class Velmo.VectorInstaller.Window 2>/dev/null | head -1");
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(run("xprop -id " + hidden + " _NET_WM_WINDOW_OPACITY"), "_NET_WM_WINDOW_OPACITY(CARDINAL) = 0");
    ui.Destroy();
    window.clear();
    open(0);
    ui.BeginClose();
    EXPECT_EQ(run("xprop -id " + window + " _NET_WM_WINDOW_OPACITY"), "_NET_WM_WINDOW_OPACITY(CARDINAL) = 0");
    EXPECT_EQ(run("xwininfo -id " + window + " | grep 'Map State'"), "  Map State: IsUnMapped");
}

TEST_F(InstallerWindow, TitleFollowsTheDrawnTitleOnEveryPage)
{
    // The uninstall title only on the uninstall pages: the install error (8) and the options
    // with a path error (10) keep the setup title.
    const struct
    {
        int page;
        const char* title;
    } cases[] = {{5, "Uninstall Velmo"}, {8, "Welcome to Velmo"}, {10, "Welcome to Velmo"}, {9, "Uninstall Velmo"}};
    for (const auto& c : cases) {
        ui.Destroy();
        window.clear();
        open(c.page);
        EXPECT_EQ(run("xdotool getwindowname " + window), c.title) << c.page;
    }
}

TEST_F(InstallerWindow, LanguageMenuEntryQueuesItsAction)
{
    open(0);
    auto steps = drive(click(552, 22) + click(532, 247));
    EXPECT_EQ(pollFor(406), 406);
    steps.get();
}

TEST_F(InstallerWindow, ButtonsAndKeysEndTheModalLoop)
{
    struct Case
    {
        int page;
        int x, y; // a click there, or
        const char* key;
        int result;
    };
    // Uninstall on page 5 gives 1; Esc on page 2 gives 0; Enter on page 7 finishes with 1.
    const Case cases[] = {{5, 590, 444, nullptr, 1}, {2, 0, 0, "Escape", 0}, {7, 0, 0, "Return", 1}};
    for (const Case& c : cases) {
        ui.Destroy();
        window.clear();
        open(c.page);
        const std::string steps = c.key ? "xdotool key " + std::string(c.key) : click(c.x, c.y);
        auto driving = drive(steps);
        EXPECT_EQ(ui.RunModal(), c.result) << c.page;
        driving.get();
    }
}

TEST_F(InstallerWindow, TabShowsTheFocusRingAndAClickHidesIt)
{
    open(0);
    // The pointer rests where no element is, so no hover changes what is compared.
    const std::string neutral = std::to_string(place.x() + 300) + " " + std::to_string(place.y() + 250);
    run("xdotool mousemove " + neutral);
    const QRect minimize(624, 1, 44, 42);
    const QImage before = area(minimize);
    ASSERT_FALSE(before.isNull());
    run("xdotool key Tab");
    const QImage ringed = area(minimize);
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            changed += before.pixel(x, y) != ringed.pixel(x, y);
        }
    }
    // A ring drawn round the 38 x 36 inner box.
    EXPECT_GT(changed, 100);
    run("xdotool mousemove " + neutral + " click 1");
    // The ring fades out completely: the last frame of the fade is painted too.
    EXPECT_EQ(area(minimize), before);
}

TEST_F(InstallerWindow, TypedPathIsTheInstallPathAtOnce)
{
    ui.SetPath(u"/opt/Velmo");
    open(1);
    run("xdotool mousemove " + std::to_string(place.x() + 300) + " " + std::to_string(place.y() + 199)
        + " click 1 sleep 0.2 key BackSpace BackSpace BackSpace BackSpace BackSpace type 'Apps'");
    for (int i = 0; i < 20; ++i) {
        ui.Poll();
    }
    EXPECT_EQ(ui.path(), "/opt/Apps");
}

TEST_F(InstallerWindow, FirstKeystrokeOnThePathErrorPageEnablesTheStartButton)
{
    open(10);
    run("xdotool mousemove " + std::to_string(place.x() + 300) + " " + std::to_string(place.y() + 199)
        + " click 1 sleep 0.2 key Return");
    EXPECT_EQ(pollFor(0, 600), 0); // busy: Enter finds no primary button
    run("xdotool type x");
    auto typed = [&] {
        const std::string path = ui.path();
        return !path.empty() && path.back() == 'x';
    };
    ASSERT_TRUE(waitUntil(typed));
    run("xdotool key Return");
    EXPECT_EQ(pollFor(3), 3);
}

TEST_F(InstallerWindow, WindowedCopyClosesOnTheWindowRequestWithoutForce)
{
    // The stand-in ignores SIGTERM: only WM_DELETE_WINDOW to its window ends it in time. With
    // and without the interface's window (the closing card and its worker, or the caller's thread).
    for (bool withInterface : {false, true}) {
        ScratchFolder scratch("windowed");
        ASSERT_EQ(::mkdir((scratch / "Velmo").c_str(), 0755), 0);
        const std::string velmo = scratch / "Velmo/Velmo";
        ASSERT_TRUE(copyFile(binDir() + "/velmo_installer_standin", velmo));
        ::chmod(velmo.c_str(), 0755);
        OwnProcess copy(velmo, {"window"});
        ASSERT_TRUE(waitForExecutable(copy.pid(), velmo));
        waitUntil([&] { return !run("xdotool search --pid " + std::to_string(copy.pid())).empty(); });
        if (withInterface) {
            window.clear();
            open(4);
        }
        ui.drainLog();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ui.CloseApplication(utf16(velmo).c_str()), 1) << withInterface;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        const std::string log = ui.drainLog();
        EXPECT_EQ(log.find("Force attempt"), std::string::npos) << log;
        EXPECT_NE(log.find("WM_DELETE_WINDOW PID=" + std::to_string(copy.pid())), std::string::npos) << log;
        EXPECT_TRUE(waitForExit(copy.pid()));
        ui.Destroy();
    }
}

// A window that can show nothing (input only) cannot hold the pages: attaching to it fails and
// says why, where before it succeeded with no view, showing nothing and taking no input.
TEST_F(InstallerWindow, AttachToAWindowThatCannotShowThePagesFails)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(c), 0);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t host = xcb_generate_id(c);
    xcb_create_window(c, 0, host, screen->root, 0, 0, 400, 300, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // The window exists on the server before the library looks at it.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    EXPECT_EQ(ui.Attach(host, 96), 0);
    EXPECT_NE(ui.drainLog().find("the server refused the window"), std::string::npos);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, host), nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(xcb_query_tree_children_length(tree), 0);
    std::free(tree);
    // Nothing is left that a later call could reach.
    ui.Show();
    EXPECT_EQ(ui.Poll(), 0);
    xcb_disconnect(c);
}

TEST_F(InstallerWindow, AttachRefusesNonWindowsAndSurvivesItsHostGoing)
{
    EXPECT_EQ(ui.Attach(0x7ffffff0, 96), 0);
    EXPECT_EQ(ui.Attach(0, 96), 0);
    EXPECT_EQ(ui.Attach(uintptr_t(1) << 40, 96), 0);

    OwnProcess host(binDir() + "/velmo_installer_standin", {"window"});
    std::string id;
    waitUntil([&] {
        id = run("xdotool search --pid " + std::to_string(host.pid()) + " 2>/dev/null | head -1");
        return !id.empty();
    });
    ASSERT_FALSE(id.empty());
    const std::string child = "xwininfo -name standin-child-" + std::to_string(host.pid()) + " | grep 'Map State'";
    // The stand-in maps its child after its own window: a busy machine showed the first alone.
    std::string childState;
    waitUntil([&] {
        childState = run(child);
        return childState == "  Map State: IsViewable";
    });
    EXPECT_EQ(childState, "  Map State: IsViewable");
    ASSERT_EQ(ui.Attach(std::stoul(id), 96), 1);
    ui.Show();
    // Its own children are hidden under the pages.
    EXPECT_EQ(run(child), "  Map State: IsUnMapped");
    // The page shows inside the borrowed window: the view is its child, sized 720 x 480.
    EXPECT_NE(run("xwininfo -children -id " + id).find("Velmo.VectorInstaller.View"), std::string::npos)
        << logged();
    EXPECT_EQ(velmo::test::xwininfoGeometry(QString::fromStdString(id)).size(), QSize(720, 480));
    host.stop();
    // The host is gone: the loop ends at once and every call stays harmless.
    auto watchdog = std::async(std::launch::async, [&] { return ui.RunModal(); });
    EXPECT_EQ(watchdog.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(ui.Poll(), 0);
    ui.SetPage(3);
    EXPECT_EQ(ui.Confirm(1), 0);
}

TEST_F(InstallerWindow, PageChangeCrossFadesToExactlyTheNewPage)
{
    open(0);
    run("xdotool mousemove " + std::to_string(place.x() + 360) + " " + std::to_string(place.y() + 470));
    const QImage welcome = area(QRect(0, 0, 720, 480));
    ui.SetPage(3);
    // Early in the fade the frame is neither page; at its end it is the new page exactly.
    const QImage middle = velmo::test::rootArea(QRect(place.topLeft(), QSize(720, 480)));
    const QImage faded = area(QRect(0, 0, 720, 480));
    ui.Destroy();
    window.clear();
    open(3);
    run("xdotool mousemove " + std::to_string(place.x() + 360) + " " + std::to_string(place.y() + 470));
    const QImage complete = area(QRect(0, 0, 720, 480));
    EXPECT_EQ(faded, complete);
    EXPECT_NE(welcome, complete);
    EXPECT_NE(middle, complete);
}

TEST_F(InstallerWindow, CloseButtonQueuesByPageAndIsDisabledWhileUninstalling)
{
    // Outside the modal loop: 7 on the Complete page, 5 on Installing, nothing on Uninstalling.
    const struct
    {
        int page;
        int queued;
    } cases[] = {{3, 7}, {2, 5}, {6, 0}};
    for (const auto& c : cases) {
        ui.Destroy();
        window.clear();
        open(c.page);
        run(click(693, 22));
        EXPECT_EQ(pollFor(c.queued, c.queued ? 5000 : 800), c.queued) << c.page;
    }
}

TEST_F(InstallerWindow, PathBoxSelectsAndPastesFromTheClipboard)
{
    ui.SetPath(u"/opt/Velmo");
    open(1);
    // xclip serves the CLIPBOARD for one request, then ends.
    run("printf '/srv/apps/Velmo' | xclip -selection clipboard -loops 1 >/dev/null 2>&1 &");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run("xdotool mousemove " + std::to_string(place.x() + 300) + " " + std::to_string(place.y() + 199)
        + " click 1 sleep 0.2 key Home shift+End ctrl+v");
    std::string path;
    waitUntil([&] { return (path = ui.path()) == "/srv/apps/Velmo"; });
    EXPECT_EQ(path, "/srv/apps/Velmo");
    // A selection typed over: shift+Left twice takes "mo", typing replaces it.
    run("xdotool key End shift+Left shift+Left type 'x'");
    waitUntil([&] { return (path = ui.path()) == "/srv/apps/Velx"; });
    EXPECT_EQ(path, "/srv/apps/Velx");
}

TEST_F(InstallerWindow, TitleMenuOpensInTheTitleBandOnlyOnceALogIsKnown)
{
    struct Case
    {
        bool logConfigured;
        std::string how;
        int opened;
    };
    ScratchFolder scratch("titlemenu");
    for (const Case& c : {Case {false, "click 3", 0}, Case {true, "click 3", 1}, Case {true, "key Menu", 1}}) {
        if (c.logConfigured) {
            ui.ConfigureLog(utf16(scratch / "setup.log").c_str(), nullptr);
        }
        ui.Destroy();
        window.clear();
        open(4);
        run("xdotool mousemove " + std::to_string(place.x() + 200) + " " + std::to_string(place.y() + 20)
            + " sleep 0.1 " + c.how);
        for (int i = 0; i < 15; ++i) {
            ui.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(ui.DismissMenu(), c.opened) << c.how;
        EXPECT_EQ(ui.DismissMenu(), 0);
    }
    // Below the title band a right click opens nothing.
    run("xdotool mousemove " + std::to_string(place.x() + 200) + " " + std::to_string(place.y() + 200)
        + " click 3");
    for (int i = 0; i < 15; ++i) {
        ui.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(ui.DismissMenu(), 0);
}

TEST_F(InstallerWindow, LanguageMenuKeysWrapAround)
{
    open(0);
    // The language button opens the menu with the focus on its first entry; Up wraps to the last.
    auto steps = drive(click(552, 22) + "xdotool key Up Return");
    EXPECT_EQ(pollFor(408), 408);
    steps.get();
    steps = drive(click(552, 22) + "xdotool key Up Down Return");
    EXPECT_EQ(pollFor(400), 400);
    steps.get();
}

TEST_F(InstallerWindow, CentredOnTheMonitorThatHoldsTheWindow)
{
    // Two RandR monitors side by side on the one screen: the window (made at 0, 0) is centred on
    // the left one, not across the middle of the whole screen.
    ASSERT_EQ(run("xrandr --setmonitor velmo-left 960/254x1080/286+0+0 none >/dev/null 2>&1; echo $?"), "0");
    ASSERT_EQ(run("xrandr --setmonitor velmo-right 960/254x1080/286+960+0 none >/dev/null 2>&1; echo $?"), "0");
    open(0);
    run("xrandr --delmonitor velmo-left; xrandr --delmonitor velmo-right");
    EXPECT_EQ(place.topLeft(), QPoint(120, 300));
}

TEST_F(InstallerWindow, DestroyGivesTheBorrowedWindowBackWithoutOurOpacityOrEvents)
{
    // The setup program's window on its own connection, with a child of its own shown.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(c), 0);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t host = xcb_generate_id(c);
    const xcb_window_t child = xcb_generate_id(c);
    // A connection closed just now (the window manager's readiness probe) may have left these
    // ids to ours while openbox still tracks its windows by them: wait until it has let go.
    waitUntil([&] {
        return !velmo::test::WindowManagerSession::manages(host) &&
               !velmo::test::WindowManagerSession::manages(child);
    });
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, host, screen->root, 50, 60, 400, 300, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, child, host, 10, 10, 100, 50, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(c, child);
    xcb_map_window(c, host);
    xcb_flush(c);
    // True once an event of the kind has come for the host (at most ~5 s).
    auto waitFor = [&](uint8_t kind) {
        for (int i = 0; i < 250; ++i) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                const bool match = (event->response_type & 0x7F) == kind;
                std::free(event);
                if (match) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    };
    ASSERT_TRUE(waitFor(XCB_MAP_NOTIFY));
    const std::string id = std::to_string(host);

    ASSERT_EQ(ui.Attach(host, 96), 1);
    ui.Show();
    for (int i = 0; i < 20; ++i) {
        ui.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(run("xprop -id " + id + " _NET_WM_WINDOW_OPACITY").find("= "), std::string::npos);
    ASSERT_NE(run("xwininfo -children -id " + id).find("Velmo.VectorInstaller.View"), std::string::npos)
        << logged();
    ui.Destroy();

    // Our fade's opacity and our windows are gone; its decorations, size and shape stay as the
    // interface made them, and the child we hid stays hidden.
    EXPECT_NE(run("xprop -id " + id + " _NET_WM_WINDOW_OPACITY").find("not found"), std::string::npos);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, host), nullptr);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(xcb_query_tree_children_length(tree), 1);
    EXPECT_EQ(xcb_query_tree_children(tree)[0], child);
    std::free(tree);
    EXPECT_EQ(velmo::test::xwininfoGeometry(QString::fromStdString(id)).size(), QSize(720, 480));

    // Closing hid it; the setup program shows it again and has its events as before.
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        std::free(event);
    }
    xcb_map_window(c, host);
    xcb_flush(c);
    EXPECT_TRUE(waitFor(XCB_MAP_NOTIFY));
    EXPECT_TRUE(waitFor(XCB_EXPOSE));
    EXPECT_EQ(run("xwininfo -id " + id + " | grep 'Map State'"), "  Map State: IsViewable");
    EXPECT_EQ(run("xwininfo -id " + std::to_string(child) + " | grep 'Map State'"), "  Map State: IsUnMapped");
    xcb_destroy_window(c, host);
    xcb_disconnect(c);
}

TEST_F(InstallerWindow, TitleMenuExportsTheLogWhereTheSaveDialogSays)
{
    ScratchFolder scratch("export");
    const std::string log = scratch / "setup.log";
    const std::string target = scratch / "chosen.log";
    ASSERT_TRUE(writeFile(log, "first line\nsecond line\n"));
    // The save dialog answers with the chosen file.
    ASSERT_TRUE(writeFile(scratch / "bin/zenity", "#!/bin/sh\nprintf '%s\\n' \"$ZENITY_ANSWER\"\n", 0755));
    const char* oldPath = std::getenv("PATH");
    const velmo::test::ScopedEnv path("PATH", (scratch / "bin:" + (oldPath ? oldPath : "")).c_str());
    const velmo::test::ScopedEnv answer("ZENITY_ANSWER", target.c_str());
    ui.ConfigureLog(utf16(log).c_str(), nullptr);
    open(4);
    struct Case
    {
        const char* how;
        std::string choose;
    };
    // A right click in the title band and a click on the entry; the Menu key and Enter.
    for (const Case& c : {Case {"click 3", click(228, 64)}, Case {"key Menu", "xdotool key Return"}}) {
        ::unlink(target.c_str());
        run("xdotool mousemove " + std::to_string(place.x() + 200) + " " + std::to_string(place.y() + 20)
            + " sleep 0.1 " + c.how);
        for (int i = 0; i < 15; ++i) {
            ui.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        run(c.choose);
        waitUntil([&] {
            ui.Poll();
            return !readFile(target).empty();
        });
        EXPECT_EQ(readFile(target), "first line\nsecond line\n") << c.how;
        EXPECT_EQ(readFile(log), "first line\nsecond line\n");
    }
    EXPECT_NE(ui.drainLog().find("Log export result=0"), std::string::npos);
}
