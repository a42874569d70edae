#include "VelmoX11Session.h"

#include "support/ChildProcess.h"
#include "support/ProgramInstance.h"
#include "support/ReturningUser.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "support/XvfbServer.h"
#include "utils/AppBound.h"

#include <QDir>
#include <QJsonDocument>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <cstdlib>

#include <unistd.h>

using velmo::test::runChild;

namespace shotx11 {

namespace {
constexpr qint64 kReadyCheckRepeatMs = 3000;
// Only a program that cannot start at all meets this.
constexpr int kStartMs = velmo::test::ProgramWidgets::kDeadlineMs;
}

QString run(const QString& program, const QStringList& args)
{
    return runChild(program, args, QProcessEnvironment::systemEnvironment(), 10000).out;
}

void useOwnXServer()
{
    // The test main gives every process an X server of its own; only a run on a shared server
    // (VELMO_TEST_SHARED_X11) needs a private one here.
    if (!qEnvironmentVariableIsEmpty("VELMO_TEST_SHARED_X11")) {
        // It ends with the application object, as no QObject may outlive it.
        velmo::test::XvfbServer& server = *AppBound<velmo::test::XvfbServer>::get([] {
            return new velmo::test::XvfbServer(
                {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24")});
        });
        if (server.isRunning()) {
            qputenv("DISPLAY", server.display());
        }
    }
    velmo::test::WindowManagerSession::shared();
}

VelmoUnderTest::VelmoUnderTest()
{
    mProgramDir = mRoot.filePath(QStringLiteral("program"));
    mProgram = velmo::test::copyHelperProgram(QStringLiteral("Velmo"), mProgramDir);
    velmo::test::seedReturningUser(mProgramDir);
    mHome = mRoot.filePath(QStringLiteral("home"));
    const QString run = mRoot.filePath(QStringLiteral("run"));
    QDir().mkpath(mHome);
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    mEnv = velmo::test::envForCopiedProgram();
    mEnv.insert(QStringLiteral("HOME"), mHome);
    mEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    mEnv.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome + QStringLiteral("/.config"));
    mEnv.insert(QStringLiteral("XDG_DATA_HOME"), mHome + QStringLiteral("/.local/share"));
    mEnv.insert(QStringLiteral("XDG_CACHE_HOME"), mHome + QStringLiteral("/.cache"));
    mEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    mRunDir = run;
    const QString answers = mRoot.filePath(QStringLiteral("test-answers"));
    QDir().mkpath(answers);
    mEnv.insert(QStringLiteral("VELMO_TEST_QUERY_DIR"), answers);
    // Queries go over the program's socket: a start for each of a test's hundreds of queries cost
    // more processor time than the answers. Every other script goes through a start, as a user's.
    mWidgets = std::make_unique<velmo::test::ProgramWidgets>(answers, [this](const QString& code) {
        return velmo::test::handToProgram(mRunDir, {mProgram, QStringLiteral("-r"), code}, 15000);
    });
}

VelmoUnderTest::~VelmoUnderTest()
{
    mPrimary.killGroup();
}

void VelmoUnderTest::kill()
{
    mPrimary.killGroup();
    // The socket of the killed instance stays behind; a new one must not be taken for it.
    for (const QString& name : QDir(mRunDir).entryList({QStringLiteral("single-*.sock")}, QDir::System)) {
        QFile::remove(mRunDir + QLatin1Char('/') + name);
    }
}

bool VelmoUnderTest::start()
{
    const int logBefore = log().size();
    mPrimary.setProcessEnvironment(mEnv);
    mPrimary.setProcessChannelMode(QProcess::ForwardedChannels);
    if (mObeyPermissions && ::geteuid() == 0) {
        // Without the capabilities that pass over file permissions; setpriv execs the program itself.
        mPrimary.start(QStringLiteral("setpriv"), {QStringLiteral("--bounding-set"),
                                                   QStringLiteral("-dac_override,-dac_read_search"),
                                                   QStringLiteral("--"), mProgram});
    } else {
        mPrimary.start(mProgram, QStringList());
    }
    if (!mPrimary.waitForStarted(10000)) {
        return false;
    }
    // A script sent before the first instance listens would start a second program instead.
    const bool listening = QTest::qWaitFor(
        [this]() { return velmo::test::programListens(mRunDir); },
        kStartMs);
    if (!listening) {
        return false;
    }
    // The program holds scripts back until it is ready for commands: one check is enough, and a
    // check sent on every poll would only start launchers that take the starting program's
    // processor time. Another goes out now and then in case one went astray. (Its delayed
    // start-up is not waited for: a question it asks, such as the recovery of a recording, holds
    // it until answered.)
    QElapsedTimer sinceSent;
    return QTest::qWaitFor(
        [this, logBefore, &sinceSent]() {
            if (!sinceSent.isValid() || sinceSent.hasExpired(kReadyCheckRepeatMs)) {
                script(QStringLiteral("console.warn('ready-check')"));
                sinceSent.start();
            }
            return log().mid(logBefore).contains(QStringLiteral("ready-check"));
        },
        kStartMs);
}

bool VelmoUnderTest::quit()
{
    script(QStringLiteral("velmo.quit()"));
    // An ordered quit waits for the program's pending writes.
    return mPrimary.waitForFinished(60000) && mPrimary.exitStatus() == QProcess::NormalExit;
}

velmo::test::ChildResult VelmoUnderTest::script(const QString& code)
{
    QProcessEnvironment env = mEnv;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return runChild(mProgram, {QStringLiteral("-r"), code}, env, 15000);
}

QString VelmoUnderTest::log() const
{
    QFile file(mProgramDir + QStringLiteral("/velmo.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QSize rootSize(xcb_connection_t* conn, xcb_window_t root)
{
    xcb_get_geometry_reply_t* geo = xcb_get_geometry_reply(conn, xcb_get_geometry(conn, root), nullptr);
    const QSize size = geo ? QSize(geo->width, geo->height) : QSize();
    free(geo);
    return size;
}

bool fullScreenWindowMapped(xcb_connection_t* conn, xcb_window_t root)
{
    const QSize screen = rootSize(conn, root);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, root), nullptr);
    if (!tree) {
        return false;
    }
    bool found = false;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t* attrs =
            xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, children[i]), nullptr);
        xcb_get_geometry_reply_t* geo =
            xcb_get_geometry_reply(conn, xcb_get_geometry(conn, children[i]), nullptr);
        // On the screen too: the program keeps a screen-sized window mapped outside it between shots.
        if (attrs && geo && attrs->map_state == XCB_MAP_STATE_VIEWABLE && geo->width == screen.width() &&
            geo->height == screen.height() &&
            QRect(geo->x, geo->y, geo->width, geo->height).intersects(QRect(QPoint(), screen))) {
            found = true;
        }
        free(attrs);
        free(geo);
    }
    free(tree);
    return found;
}

QImage desktopPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            line[x] = qRgb(x % 251, y % 241, (x * 3 + y * 7) % 239);
        }
    }
    return image;
}

QImage rootImage(xcb_connection_t* conn, xcb_window_t root, const QRect& area)
{
    const QRect r = area.isEmpty() ? QRect(QPoint(0, 0), rootSize(conn, root)) : area;
    const QSize size = r.size();
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        conn,
        xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(r.x()),
                      static_cast<int16_t>(r.y()), static_cast<uint16_t>(size.width()),
                      static_cast<uint16_t>(size.height()), ~0u),
        nullptr);
    if (!reply) {
        return {};
    }
    const QImage image(xcb_get_image_data(reply), size.width(), size.height(), size.width() * 4,
                       QImage::Format_RGB32);
    QImage copy = image.copy();
    free(reply);
    return copy;
}

QImage clipboardPng(QImage::Format format)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                 QStringLiteral("image/png"), QStringLiteral("-o")});
    if (!xclip.waitForFinished(5000) || xclip.exitCode() != 0) {
        return {};
    }
    return QImage::fromData(xclip.readAllStandardOutput(), "PNG").convertToFormat(format);
}

QImage waitForClipboardPng(int timeoutMs)
{
    QImage image;
    const bool came = QTest::qWaitFor(
        [&] {
            image = clipboardPng();
            return !image.isNull();
        },
        timeoutMs);
    return came ? image : QImage();
}

void setRootPicture(xcb_connection_t* conn, xcb_window_t root, const QImage& picture)
{
    if (picture.isNull()) {
        const uint32_t black = 0;
        xcb_change_window_attributes(conn, root, XCB_CW_BACK_PIXEL, &black);
    } else {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        const xcb_pixmap_t pixmap = xcb_generate_id(conn);
        xcb_create_pixmap(conn, 24, pixmap, root, image.width(), image.height());
        const xcb_gcontext_t gc = xcb_generate_id(conn);
        xcb_create_gc(conn, gc, pixmap, 0, nullptr);
        // Bands of rows, each within the server's request size.
        const int limit = int(xcb_get_maximum_request_length(conn)) * 4 - 1024;
        const int rows = std::max(1, limit / int(image.bytesPerLine()));
        for (int y = 0; y < image.height(); y += rows) {
            const int h = std::min(rows, image.height() - y);
            xcb_put_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, image.width(), h, 0, y, 0, 24,
                          uint32_t(h * image.bytesPerLine()), image.constScanLine(y));
        }
        xcb_change_window_attributes(conn, root, XCB_CW_BACK_PIXMAP, &pixmap);
        xcb_free_gc(conn, gc);
        xcb_free_pixmap(conn, pixmap);
    }
    xcb_clear_area(conn, 0, root, 0, 0, 0, 0);
    free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
}

QString clipboardText()
{
    return run(QStringLiteral("xclip"),
               {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
}

namespace {
xcb_window_t clipboardOwner(xcb_connection_t* conn)
{
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, 9, "CLIPBOARD"), nullptr);
    if (!atom) {
        return XCB_NONE;
    }
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, atom->atom), nullptr);
    free(atom);
    const xcb_window_t window = owner ? owner->owner : XCB_NONE;
    free(owner);
    return window;
}
} // namespace

void clearClipboard()
{
    // xclip returns before its background copy takes the selection; a copy made in between would
    // lose it to xclip, so wait until xclip owns the clipboard.
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    const xcb_window_t before = xcb_connection_has_error(conn) ? XCB_NONE : clipboardOwner(conn);
    run(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("/dev/null")});
    if (!xcb_connection_has_error(conn)) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const xcb_window_t now = clipboardOwner(conn);
                return now != XCB_NONE && now != before;
            },
            5000))
            << "xclip did not take the clipboard";
    }
    xcb_disconnect(conn);
}

void VelmoUnderTest::installRecognitionModels() const
{
    const QDir models(velmo::test::TestEnvironment::binDir() + QStringLiteral("/model"));
    QDir().mkpath(mProgramDir + QStringLiteral("/model"));
    for (const QString& name : models.entryList(QDir::Files)) {
        QFile::copy(models.filePath(name), mProgramDir + QStringLiteral("/model/") + name);
    }
}

void writeSettings(const QString& configDir, const QJsonObject& values)
{
    QDir().mkpath(configDir);
    QFile file(configDir + QStringLiteral("/VelmoConfig.json"));
    // What the copy was given before (a returning user's settings) stays.
    QJsonObject conf;
    if (file.open(QIODevice::ReadOnly)) {
        conf = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        conf.insert(it.key(), QJsonObject{{"t", QDateTime::currentSecsSinceEpoch()}, {"v", it.value()}});
    }
    file.write(QJsonDocument(conf).toJson());
}

int brightnessOf(QRgb c)
{
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}

QRect windowGeometry(const QString& id)
{
    const QStringList lines =
        run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
            .split(QLatin1Char('\n'));
    QRect r;
    for (const QString& line : lines) {
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (line.startsWith(QLatin1String("X="))) {
            r.moveLeft(value);
        } else if (line.startsWith(QLatin1String("Y="))) {
            r.moveTop(value);
        } else if (line.startsWith(QLatin1String("WIDTH="))) {
            r.setWidth(value);
        } else if (line.startsWith(QLatin1String("HEIGHT="))) {
            r.setHeight(value);
        }
    }
    return r;
}

QStringList visibleWindows(const QStringList& query)
{
    QStringList args{QStringLiteral("search"), QStringLiteral("--onlyvisible")};
    args << query;
    // xdotool's search ends at the first window that goes while it reads it (an X error, and
    // nothing listed): such a listing is read again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const velmo::test::ChildResult listed = velmo::test::runChild(QStringLiteral("xdotool"), args);
        if (!listed.crashed && !listed.err.contains(QLatin1String("BadWindow")) &&
            !listed.err.contains(QLatin1String("X Error"))) {
            return listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
    }
    return {};
}

void ProgramOnOwnServer::click(QPoint at)
{
    input.moveTo(at);
    input.sync();
    // The pointer is over the target (hovered) before the button goes down.
    settle();
    input.button(1, true);
    input.button(1, false);
    input.sync();
    // A window manager may hold the release until it lets the click through; a pointer moved
    // before it goes out would end the click off its target.
    EXPECT_TRUE(input.waitButtonUp(1)) << "the release was never handed out";
}

bool ProgramOnOwnServer::clickButton(const QString& windowClass, const QString& name)
{
    // A bar is a window of its own, which belongs to the window it serves.
    const auto servesTheWindow = [&](const velmo::test::ShownWidget& w) {
        const QList<velmo::test::ShownWindow> windows = velmo.shown().windows();
        return w.windowClass == windowClass || (w.windowIndex >= 0 && w.windowIndex < windows.size() &&
                                                windows.at(w.windowIndex).rootClass == windowClass);
    };
    const std::optional<velmo::test::ShownWidget> button =
        velmo.shown().waitSettled([&](const velmo::test::ShownWidget& w) {
            // A button that stays pressed (the bar's round ones) is a check box to the reader.
            return w.name == name &&
                   (w.role == QLatin1String("Button") || w.role == QLatin1String("CheckBox")) &&
                   servesTheWindow(w);
        });
    EXPECT_TRUE(button.has_value()) << "no button \"" << qPrintable(name) << "\" on "
                                    << qPrintable(windowClass) << "; the program shows:\n"
                                    << qPrintable(velmo.shown().lastTree());
    if (!button) {
        return false;
    }
    click(button->rect.center());
    return true;
}

QImage ProgramOnOwnServer::copyAndCloseImageEdit()
{
    clearClipboard();
    if (!clickButton(QStringLiteral("ImageEditWindow"), QStringLiteral("Copy and close"))) {
        return {};
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return visibleWindows({QStringLiteral("--name"), QStringLiteral("^Image Edit")}).isEmpty();
        },
        5000))
        << "Copy and close leaves the window open; the program shows:\n"
        << qPrintable(velmo.shown().lastTree()) << "\nThe program's log ends:\n"
        << qPrintable(velmo.log().right(3000));
    const QImage copied = waitForClipboardPng(5000);
    EXPECT_FALSE(copied.isNull()) << "nothing copied";
    return copied;
}

void ProgramOnOwnServer::SetUp()
{
    ASSERT_TRUE(input.isOpen());
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.start());
}

void ProgramOnOwnServer::openOverlay(const QString& action, QPoint pointer)
{
    input.moveTo(pointer);
    input.sync();
    velmo.script(QStringLiteral("velmo.screenShot(ShotAction.%1)").arg(action));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); }, kStartMs))
        << qPrintable(velmo.log().right(4000));
    // The overlay takes the pointer and the keys once it is shown and active.
    ASSERT_TRUE(velmo.shown().waitActiveWindow(QStringLiteral("ScreenShotWindow"))) << qPrintable(velmo.shown().lastTree());
}

void ProgramOnOwnServer::shotAndSelect(QPoint from, QPoint to)
{
    input.moveTo(QPoint(20, 20));
    input.sync();
    velmo.script(QStringLiteral("velmo.screenShotAndEdit()"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fullScreenWindowMapped(input.conn(), input.root()); }, kStartMs))
        << qPrintable(velmo.log().right(4000));
    ASSERT_TRUE(velmo.shown().waitActiveWindow(QStringLiteral("ScreenShotWindow"))) << qPrintable(velmo.shown().lastTree());
    drag(from, to);
    settle();
}

QString ProgramOnOwnServer::openSaveWindow(QPoint from, QPoint to)
{
    // A drag before the overlay is active can reach the window manager instead, as in every
    // other way in.
    openOverlay(QStringLiteral("Save"), QPoint(20, 20));
    if (::testing::Test::HasFatalFailure()) {
        return {};
    }
    drag(from, to);
    QStringList found;
    const bool shown = QTest::qWaitFor(
        [&] {
            found = visibleWindows({QStringLiteral("--name"), QStringLiteral("^Save Image$")});
            return !found.isEmpty();
        },
        15000);
    return shown ? found.first() : QString();
}

void ProgramOnOwnServer::drag(QPoint from, QPoint to)
{
    input.moveTo(from);
    input.button(1, true);
    input.moveTo(from + QPoint(20, 20));
    input.moveTo(to);
    input.button(1, false);
    input.sync();
    waitReleased(to);
}

void ProgramOnOwnServer::waitReleased(QPoint at)
{
    // Openbox holds a press in a window it manages until it has raised the window, while keys
    // go ahead: a chord sent next could reach the program before the press.
    EXPECT_TRUE(velmo.shown().waitPointer(QEvent::MouseButtonRelease, at))
        << "the program's last pointer event: " << velmo.shown().pointerEvent() << " at "
        << velmo.shown().pointerAt().x() << "," << velmo.shown().pointerAt().y();
}

void ProgramOnOwnServer::stroke(QPoint from, QPoint to)
{
    input.moveTo(from);
    input.sync();
    settle();
    input.button(1, true);
    input.sync();
    constexpr int kSteps = 20;
    for (int i = 1; i <= kSteps; ++i) {
        input.moveTo(from + (to - from) * i / kSteps);
        input.sync();
        // A hand's pace, so that the steps reach the program as separate moves.
        QTest::qWait(10);
    }
    input.button(1, false);
    input.sync();
    waitReleased(to);
}

void ProgramOnOwnServer::sendKey(quint32 key)
{
    input.key(key, true);
    input.key(key, false);
    input.sync();
}

void ProgramOnOwnServer::sendChord(quint32 modifier, quint32 key)
{
    input.key(modifier, true);
    input.key(key, true);
    input.key(key, false);
    input.key(modifier, false);
    input.sync();
}

void ProgramOnOwnServer::press(quint32 key)
{
    sendKey(key);
    settle();
}

void ProgramOnOwnServer::chord(quint32 modifier, quint32 key)
{
    sendChord(modifier, key);
    settle();
}

void ProgramOnOwnServer::settle()
{
    // The log's end shows what the program was doing while it did not answer.
    EXPECT_TRUE(velmo.shown().read().has_value())
        << qPrintable(velmo.shown().lastText()) << "\nThe program's log ends:\n"
        << qPrintable(velmo.log().right(3000));
}

QImage ProgramOnOwnServer::copyWithCtrlC()
{
    clearClipboard();
    // The sender keeps a person's gap after the last click (a faster Ctrl+C is a keystroke macro's,
    // which the program ignores by default). The clipboard is waited for, generously: the wait
    // only runs out when the copy is missing.
    sendChord(keysym::kControlL, keysym::letter('c'));
    const QImage image = waitForClipboardPng(30000);
    EXPECT_FALSE(image.isNull()) << qPrintable(velmo.log().right(3000));
    return image;
}

bool ProgramOnOwnServer::overlayGone()
{
    return QTest::qWaitFor([this] { return !fullScreenWindowMapped(input.conn(), input.root()); }, 30000);
}

} // namespace shotx11
