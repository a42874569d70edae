#pragma once

// The real program under an X server of the test's own, and what the tests read back from
// that server: the root window's pixels, mapped full-screen windows and the clipboard.
#include "XTestInput.h"
#include "support/GroupedProcess.h"
#include "support/ProgramWidgets.h"

#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <memory>

namespace shotx11 {

// The X keysyms the tests type.
namespace keysym {
constexpr quint32 kShiftL = 0xffe1;
constexpr quint32 kControlL = 0xffe3;
constexpr quint32 kAltL = 0xffe9;
constexpr quint32 kEscape = 0xff1b;
constexpr quint32 kReturn = 0xff0d;
constexpr quint32 kDelete = 0xffff;
constexpr quint32 kSpace = 0x20;
constexpr quint32 kComma = 0x2c;
constexpr quint32 digit(int d)
{
    return quint32(0x30 + d);
}
// A lower-case letter.
constexpr quint32 letter(char c)
{
    return quint32(c);
}
} // namespace keysym

// Runs a helper program and returns what it printed.
QString run(const QString& program, const QStringList& args);

// A window manager on the process's own 1920x1080 server (a private one is started when the
// tests run on a shared server); windows of tests running beside this one would spoil the pixels.
void useOwnXServer();

// A program copy with a private home, started as a user would start it.
class VelmoUnderTest
{
public:
    VelmoUnderTest();
    ~VelmoUnderTest();

    bool start();
    // Ends the program as the user's Quit does and waits for it to end; false when it did not.
    bool quit();
    // Later starts run the program bound by file permissions even for the superuser (the tests may
    // run as root, who writes into any folder): a read-only folder is then one for the program too.
    void obeyFilePermissions() { mObeyPermissions = true; }
    // Ends the program as a crash would (nothing is saved on the way out); start() runs it again
    // on the same data.
    void kill();
    // Sends script code to the running program as a second instance does.
    // How the start that handed the script over ended (exit code 0: handed over).
    velmo::test::ChildResult script(const QString& code);
    QString log() const;
    // Where the portable copy keeps its Data and Config folders.
    QString programDir() const { return mProgramDir; }
    QString desktop() const { return mHome + QStringLiteral("/Desktop"); }
    // The program keeps its small local state beside itself (a portable copy).
    QString localStorageFile() const { return mProgramDir + QStringLiteral("/LocalStorage.data"); }
    // Its configuration folder, beside it as well.
    QString configDir() const { return mProgramDir + QStringLiteral("/Config"); }
    bool ok() const { return !mProgram.isEmpty(); }
    // The program's recognition models beside the copy, as in an installed one.
    void installRecognitionModels() const;
    // Whether the copy started by start() still runs (a crash ends it).
    bool running() const { return mPrimary.state() == QProcess::Running; }
    // The running copy's windows as it describes them; each answer comes once the program has
    // handled the input the X server had sent it.
    velmo::test::ProgramWidgets& shown() { return *mWidgets; }
    qint64 pid() const { return mPrimary.processId(); }
    // An environment variable for the next starts.
    void setEnv(const QString& name, const QString& value) { mEnv.insert(name, value); }
    // The environment of later starts.
    QProcessEnvironment& environment() { return mEnv; }

private:
    QTemporaryDir mRoot;
    QString mProgramDir;
    QString mProgram;
    QString mHome;
    QString mRunDir;
    QProcessEnvironment mEnv;
    // Its group: what it started ends with it, before the folders go.
    velmo::test::GroupedProcess mPrimary;
    bool mObeyPermissions = false;
    std::unique_ptr<velmo::test::ProgramWidgets> mWidgets;
};

QSize rootSize(xcb_connection_t* conn, xcb_window_t root);
// Whether a mapped top-level window covers the whole root window (the overlay).
bool fullScreenWindowMapped(xcb_connection_t* conn, xcb_window_t root);
// A desktop picture with a different colour at every pixel, so that a shifted or partial shot
// cannot pass.
QImage desktopPicture(QSize size);
// The root window's pixels as the X server holds them (24-bit depth, 32 bits per pixel); all of
// them, or those of `area`.
QImage rootImage(xcb_connection_t* conn, xcb_window_t root, const QRect& area = {});
// Shows the picture (the root window's size) as the desktop background; a null picture puts
// back plain black.
void setRootPicture(xcb_connection_t* conn, xcb_window_t root, const QImage& picture);
// The clipboard's PNG; null when it holds none.
QImage clipboardPng(QImage::Format format = QImage::Format_RGB32);
// The clipboard's PNG once one comes within the time; null when none does.
QImage waitForClipboardPng(int timeoutMs);
// The clipboard's plain text.
QString clipboardText();
// Empties the clipboard.
void clearClipboard();

// Settings written before the program starts, as a user's saved configuration.
void writeSettings(const QString& configDir, const QJsonObject& values);

int brightnessOf(QRgb c);
// A window's place and size as xdotool reports it.
QRect windowGeometry(const QString& id);
// The ids of the visible windows that xdotool's search finds with the query.
QStringList visibleWindows(const QStringList& query);

// A test with the program started on the test's own server and XTest input to it.
class ProgramOnOwnServer : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { useOwnXServer(); }
    void SetUp() override;

    // Runs the command with the pointer parked at `pointer` and waits for the overlay.
    void openOverlay(const QString& action, QPoint pointer);
    // Opens the overlay as the screenshot command does and selects the area by a drag.
    void shotAndSelect(QPoint from, QPoint to);
    // The save window of a shot of the area dragged, as the overlay's Save opens it; empty when
    // none came.
    QString openSaveWindow(QPoint from, QPoint to);
    // A left-button drag as a hand makes it, with a step on the way; returns once the program
    // has had the release.
    void drag(QPoint from, QPoint to);
    // A left-button stroke along the straight line, in small steps; returns as drag() does.
    void stroke(QPoint from, QPoint to);
    // Waits until the last pointer event the program handled is the release at `at`.
    void waitReleased(QPoint at);
    // A key or a chord, returning once the program has handled it.
    void press(quint32 key);
    void chord(quint32 modifier, quint32 key);
    // Returns once the program has handled the input sent so far.
    void settle();
    // The same without waiting, where a wait for the outcome follows.
    void sendKey(quint32 key);
    void sendChord(quint32 modifier, quint32 key);
    // Ctrl+C and the PNG it leaves on the clipboard (null, with a failure, when none came).
    QImage copyWithCtrlC();
    bool overlayGone();
    // A left click, returning once its release has gone out to the program.
    void click(QPoint at);
    // Clicks the button the program names so on a window of the class or on a bar of it, once it
    // stands where it stood in the program's answer before (a window manager may still be placing
    // the window); false, with a failure, when none came.
    bool clickButton(const QString& windowClass, const QString& name);
    // "Copy and close" of the image edit window's bar: the picture it leaves on
    // the clipboard (null, with a failure, when none came or the window stayed).
    QImage copyAndCloseImageEdit();

    XTestInput input;
    VelmoUnderTest velmo;
};

} // namespace shotx11
