// An image pinned from the clipboard in the real program comes back after a quit, after a
// kill and after being closed; destroying it removes its row and files. Pins selected together
// with Ctrl + click move and close together.
#include "support/ChildProcess.h"
#include "support/GroupedProcess.h"
#include "support/ProgramInstance.h"
#include "support/ProgramWidgets.h"
#include "support/ReturningUser.h"
#include "support/TestEnvironment.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"
#include "support/XvfbServer.h"
#include "utils/AppBound.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

QString runTool(const QString& program, const QStringList& args)
{
    return velmo::test::runChild(program, args, QProcessEnvironment::systemEnvironment(), 15000)
        .out.trimmed();
}

// Whether the clipboard holds `content` as `type`: xclip takes the selection a moment after it
// starts, and until then the one before answers.
bool waitClipboardHolds(const QString& type, const QByteArray& content)
{
    return QTest::qWaitFor(
        [&] {
            QProcess read;
            read.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                                 QStringLiteral("-t"), type, QStringLiteral("-o")});
            return read.waitForFinished(15000) && read.readAllStandardOutput() == content;
        },
        30000);
}

// A portable copy of the program with a private home; it keeps its Data folder beside itself.
class PinProgram
{
public:
    PinProgram()
    {
        mProgramDir = mRoot.filePath(QStringLiteral("program"));
        mProgram = velmo::test::copyHelperProgram(QStringLiteral("Velmo"), mProgramDir);
        velmo::test::seedReturningUser(mProgramDir);
        const QString home = mRoot.filePath(QStringLiteral("home"));
        mRunDir = mRoot.filePath(QStringLiteral("run"));
        QDir().mkpath(home);
        QDir().mkpath(mRunDir);
        QFile::setPermissions(mRunDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mEnv = velmo::test::envForCopiedProgram();
        mEnv.insert(QStringLiteral("HOME"), home);
        mEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), mRunDir);
        mEnv.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        mEnv.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        mEnv.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        mEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const QString answers = mRoot.filePath(QStringLiteral("test-answers"));
        QDir().mkpath(answers);
        mEnv.insert(QStringLiteral("VELMO_TEST_QUERY_DIR"), answers);
        mWidgets = std::make_unique<velmo::test::ProgramWidgets>(
            answers, [this](const QString& code) { return script(code); });
    }
    ~PinProgram() { kill(); }
    // The running program's windows as it describes them, once it has handled the input sent.
    velmo::test::ProgramWidgets& shown() { return *mWidgets; }
    // Returns once the program has handled the input the X server had sent it.
    void settle() { EXPECT_TRUE(shown().read().has_value()) << "the program did not answer"; }

    // The language of the next starts, as a user's session sets it, with the program's language
    // files beside the copy as an install has them.
    void setLanguage(const QString& locale)
    {
        for (const QString& folder : {QStringLiteral("language"), QStringLiteral("language_qt")}) {
            const QDir from(velmo::test::TestEnvironment::binDir() + QLatin1Char('/') + folder);
            QDir().mkpath(mProgramDir + QLatin1Char('/') + folder);
            for (const QString& name : from.entryList(QDir::Files)) {
                QFile::copy(from.filePath(name), mProgramDir + QLatin1Char('/') + folder + QLatin1Char('/') + name);
            }
        }
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            mEnv.remove(QLatin1String(name));
        }
        mEnv.insert(QStringLiteral("LANG"), locale);
    }

    bool start()
    {
        mPrimary.setProcessEnvironment(mEnv);
        mPrimary.setProcessChannelMode(QProcess::ForwardedChannels);
        mPrimary.start(mProgram, QStringList());
        if (!mPrimary.waitForStarted(10000)) {
            return false;
        }
        // Scripts wait in the program until its delayed start-up has run: one check is enough, and
        // one sent on every poll would only start launchers that take the starting program's
        // processor time. Another goes out now and then in case one went astray.
        // The log goes on from the last run; only this run's answer counts.
        const int logBefore = log().size();
        QElapsedTimer sinceSent;
        return QTest::qWaitFor(
            [this, &sinceSent, logBefore]() {
                if (!velmo::test::programListens(mRunDir)) {
                    return false;
                }
                if (!sinceSent.isValid() || sinceSent.hasExpired(3000)) {
                    script(QStringLiteral("console.warn('ready-check')"));
                    sinceSent.start();
                }
                return log().mid(logBefore).contains(QStringLiteral("ready-check"));
            },
            30000);
    }
    // A start without arguments, as a user's second start: the running program says it runs.
    void startAgain()
    {
        QProcessEnvironment env = mEnv;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        velmo::test::runChild(mProgram, {}, env, 15000);
    }
    velmo::test::ChildResult script(const QString& code)
    {
        QProcessEnvironment env = mEnv;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return velmo::test::runChild(mProgram, {QStringLiteral("-r"), code}, env, 15000);
    }
    bool quit()
    {
        script(QStringLiteral("velmo.quit()"));
        return mPrimary.waitForFinished(20000);
    }
    void kill()
    {
        mPrimary.killGroup();
        // A killed program leaves its socket and lock behind; the next start must not wait on them.
        for (const QString& name : QDir(mRunDir).entryList(QDir::Files | QDir::System | QDir::Hidden)) {
            QFile::remove(mRunDir + QLatin1Char('/') + name);
        }
    }
    QString log() const
    {
        QFile file(mProgramDir + QStringLiteral("/velmo.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QString dataDir() const { return mProgramDir + QStringLiteral("/Data"); }
    // The program may be writing the database as it is read: wait for its lock instead of
    // answering nothing.
    QString sql(const QString& statement) const
    {
        return runTool(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 10000"),
                                                   dataDir() + QStringLiteral("/PinWindowd.sqlite"), statement});
    }
    qint64 pid() const { return mPrimary.processId(); }
    bool running() const { return mPrimary.state() == QProcess::Running; }
    QString tempFile(const QString& name) const { return mRoot.filePath(name); }

private:
    QTemporaryDir mRoot;
    std::unique_ptr<velmo::test::ProgramWidgets> mWidgets;
    QString mProgramDir;
    QString mProgram;
    QString mRunDir;
    QProcessEnvironment mEnv;
    velmo::test::GroupedProcess mPrimary;
};

// The places of the program's visible windows: only pins and dialogs show in these tests.
QList<QRect> visibleWindows(qint64 pid)
{
    QList<QRect> rects;
    for (const QRect& rect : velmo::test::viewableWindowsOfProcess(pid)) {
        // Qt's 1x1 helper window and the program's full-screen window made ready ahead are not
        // pins; the several X windows of one top-level count once.
        const bool helper =
            rect.width() <= 1 || rect.height() <= 1 || (rect.width() >= 1920 && rect.height() >= 1080);
        if (!helper && !rects.contains(rect)) {
            rects << rect;
        }
    }
    return rects;
}

class PinsOnX11 : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The test main gives the process a 1920x1080 server of its own; only a run on a shared
        // server (VELMO_TEST_SHARED_X11) needs a private one, where other tests' windows stay away.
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

    void SetUp() override
    {
        for (const char* tool : {"xclip", "xdotool", "sqlite3", "compare"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " missing";
            }
        }
        ASSERT_TRUE(velmo.start()) << velmo.log().toStdString();
    }
    void TearDown() override
    {
        if (mClipboard.state() != QProcess::NotRunning) {
            mClipboard.kill();
            mClipboard.waitForFinished(3000);
        }
        if (mTrayer.state() != QProcess::NotRunning) {
            mTrayer.terminate();
            if (!mTrayer.waitForFinished(3000)) {
                mTrayer.kill();
                mTrayer.waitForFinished(3000);
            }
        }
    }

    // Puts the PNG on the clipboard as a user's program would, with xclip serving it.
    void putOnClipboard(const QString& png)
    {
        if (mClipboard.state() != QProcess::NotRunning) {
            mClipboard.kill();
            mClipboard.waitForFinished(3000);
        }
        mClipboard.start(QStringLiteral("xclip"),
                         {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                          QStringLiteral("image/png"), QStringLiteral("-i"), png});
        ASSERT_TRUE(mClipboard.waitForStarted(5000));
        QFile file(png);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(waitClipboardHolds(QStringLiteral("image/png"), file.readAll()));
    }

    QString writeImage(const QString& name, QSize size, int seed)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                image.setPixel(x, y, qRgb((x + seed) % 256, (y * 2) % 256, (x * y + seed) % 256));
            }
        }
        const QString path = velmo.tempFile(name);
        image.save(path, "PNG");
        return path;
    }

    // The pin's place once the window manager has framed it: just after the map a loaded
    // manager can still report the window at the origin of its new frame.
    QRect waitForOnePin()
    {
        return velmo::test::waitForStillPlace(
            [this]() {
                const QList<QRect> windows = visibleWindows(velmo.pid());
                return windows.size() == 1 ? windows.first() : QRect();
            },
            300, 15000);
    }

    // A restored pin may be mapped before the window manager has moved its frame to the stored
    // place; what counts is where it comes to stand.
    bool waitForPinAt(const QRect& place)
    {
        QRect last;
        const bool there = QTest::qWaitFor(
            [&]() {
                const QList<QRect> windows = visibleWindows(velmo.pid());
                last = windows.size() == 1 ? windows.first() : QRect();
                return last == place;
            },
            15000);
        if (!there) {
            ADD_FAILURE() << "the pin stands at " << last.x() << "," << last.y() << " " << last.width() << "x"
                          << last.height();
        }
        return there;
    }

    // Answers the program's question once it has the keyboard: a key sent the moment its window
    // maps would go to the window that had it before. Where the focus cannot be told apart (a
    // question kept above with its pin), the key goes after two seconds, as a hand's would.
    void answerQuestion(const QString& key)
    {
        const bool focused = QTest::qWaitFor(
            [this]() { return velmo::test::focusOnOrdinaryWindowOfProcess(velmo.pid()); }, 2000);
        Q_UNUSED(focused)
        runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    }

    PinProgram velmo;
    QProcess mClipboard;
    // trayer's panel at the top right, for the tests of the tray icon.
    QProcess mTrayer;
};

// The properties a pin keeps in its .meta file.
QVariantMap savedPinData(const QString& path)
{
    QFile file(path);
    QVariantMap properties;
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in >> properties;
    }
    return properties;
}

QStringList pinRows(const PinProgram& velmo)
{
    return velmo
        .sql(QStringLiteral("SELECT id, type, pinOnScreen, \"group\", saveBasename FROM PinItem ORDER BY id"))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST_F(PinsOnX11, ClipboardImageIsPinnedRecordedAndComesBack)
{
    const QString png = writeImage(QStringLiteral("input.png"), QSize(320, 200), 7);
    putOnClipboard(png);
    velmo.script(QStringLiteral("velmo.pinFromClipBoard()"));
    const QRect pinned = waitForOnePin();
    ASSERT_TRUE(pinned.isValid()) << velmo.log().toStdString();

    QStringList rows = pinRows(velmo);
    ASSERT_EQ(rows.size(), 1);
    const QStringList row = rows.first().split(QLatin1Char('|'));
    ASSERT_EQ(row.size(), 5);
    const QString id = row.at(0);
    EXPECT_EQ(row.at(1), QStringLiteral("Image"));
    EXPECT_EQ(row.at(2), QStringLiteral("1"));
    EXPECT_EQ(row.at(3), QStringLiteral("default"));
    const QString base = velmo.dataDir() + QLatin1Char('/') + row.at(4);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return QFile::exists(base + QStringLiteral(".png")); }, 10000));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".meta")));
    const auto compared = velmo::test::runChild(QStringLiteral("compare"),
                                                {QStringLiteral("-metric"), QStringLiteral("AE"), png,
                                                 base + QStringLiteral(".png"), QStringLiteral("null:")});
    EXPECT_EQ(compared.err.trimmed(), QStringLiteral("0"));

    // Drag it and zoom it.
    const QString meta = base + QStringLiteral(".meta");
    const QVariantMap savedBefore = savedPinData(meta);
    const QPoint grab = pinned.center();
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(grab.x()), QString::number(grab.y()),
             QStringLiteral("mousedown"), QStringLiteral("1")});
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(grab.x() + 60), QString::number(grab.y() + 30)});
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(grab.x() + 120), QString::number(grab.y() + 70),
             QStringLiteral("mouseup"), QStringLiteral("1")});
    runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("4")});
    QRect moved;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            moved = waitForOnePin();
            return moved.topLeft() != pinned.topLeft() && moved.size() != pinned.size();
        },
        10000));

    // A kill 10 s after the last change loses nothing: by then the pin has saved its new place
    // and zoom.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() {
            const QVariantMap saved = savedPinData(meta);
            return saved.value(QStringLiteral("CenterPos")) !=
                       savedBefore.value(QStringLiteral("CenterPos")) &&
                   saved.value(QStringLiteral("Transform")) != savedBefore.value(QStringLiteral("Transform"));
        },
        10500))
        << "the moved pin was not saved within 10 s";
    velmo.kill();
    ASSERT_TRUE(velmo.start());
    EXPECT_TRUE(waitForPinAt(moved));

    ASSERT_TRUE(velmo.quit());
    ASSERT_TRUE(velmo.start());
    EXPECT_TRUE(waitForPinAt(moved));
    EXPECT_EQ(pinRows(velmo).first().split(QLatin1Char('|')).first(), id);

    // A double click asks; yes closes it to the history.
    const QRect shown = waitForOnePin();
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(shown.center().x()),
             QString::number(shown.center().y()), QStringLiteral("click"), QStringLiteral("--repeat"),
             QStringLiteral("2"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).size() == 2; }, 10000));
    answerQuestion(QStringLiteral("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).isEmpty(); }, 10000));
    // The row is written on the background pool, just after the window goes.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() {
            return velmo.sql(QStringLiteral("SELECT pinOnScreen FROM PinItem WHERE id = %1").arg(id)) ==
                   QStringLiteral("0");
        },
        5000));

    velmo.script(QStringLiteral("velmo.restoreLastClosedPin()"));
    const QRect restored = waitForOnePin();
    ASSERT_TRUE(restored.isValid());

    // Ctrl+D, confirmed, removes its rows and files.
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(restored.center().x()),
             QString::number(restored.center().y()), QStringLiteral("click"), QStringLiteral("1")});
    // The key goes once the pin has had the click that makes it the one the keys act on.
    ASSERT_TRUE(velmo.shown().waitPointer(QEvent::MouseButtonRelease, restored.center()));
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+d")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).size() == 2; }, 10000));
    answerQuestion(QStringLiteral("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return pinRows(velmo).isEmpty(); }, 10000));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".png")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".meta")));
}

TEST_F(PinsOnX11, TwoImagesInOneSecondKeepTheirFiles)
{
    const QString first = writeImage(QStringLiteral("a.png"), QSize(200, 100), 1);
    const QString second = writeImage(QStringLiteral("b.png"), QSize(180, 120), 2);
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1', '%2'])").arg(first, second));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return pinRows(velmo).size() == 2; }, 15000))
        << velmo.log().toStdString();
    ASSERT_TRUE(velmo.quit());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).size() == 2; }, 15000));
    const QStringList rows = pinRows(velmo);
    ASSERT_EQ(rows.size(), 2);
    QStringList sources{first, second};
    for (const QString& line : rows) {
        const QString png =
            velmo.dataDir() + QLatin1Char('/') + line.split(QLatin1Char('|')).last() + QStringLiteral(".png");
        const QImage stored(png);
        ASSERT_FALSE(stored.isNull()) << png.toStdString();
        const QString source = stored.width() == 200 ? first : second;
        const auto compared =
            velmo::test::runChild(QStringLiteral("compare"), {QStringLiteral("-metric"), QStringLiteral("AE"),
                                                              source, png, QStringLiteral("null:")});
        EXPECT_EQ(compared.err.trimmed(), QStringLiteral("0"));
        sources.removeAll(source);
    }
    EXPECT_TRUE(sources.isEmpty());
}

namespace {

void xdotool(const QStringList& args)
{
    runTool(QStringLiteral("xdotool"), args);
}

void dragOnScreen(const QPoint& from, const QPoint& to)
{
    xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
             QStringLiteral("mousedown"), QStringLiteral("1")});
    const QPoint middle = (from + to) / 2;
    xdotool({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y())});
    xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y()),
             QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Serves text of one MIME type on the clipboard with xclip.
void serveClipboard(QProcess& clipboard, const QString& type, const QByteArray& content)
{
    if (clipboard.state() != QProcess::NotRunning) {
        clipboard.kill();
        clipboard.waitForFinished(3000);
    }
    clipboard.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                              QStringLiteral("-t"), type, QStringLiteral("-i")});
    ASSERT_TRUE(clipboard.waitForStarted(5000));
    clipboard.write(content);
    clipboard.closeWriteChannel();
    ASSERT_TRUE(waitClipboardHolds(type, content));
}

QString clipboardText()
{
    return runTool(QStringLiteral("xclip"),
                   {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
}

} // namespace

TEST_F(PinsOnX11, SelectedPinsMoveAndCloseTogether)
{
    // Three pins, each dragged to a place of its own.
    const QPoint places[] = {QPoint(300, 300), QPoint(900, 300), QPoint(600, 750)};
    QList<QRect> pins;
    for (int i = 0; i < 3; ++i) {
        putOnClipboard(writeImage(QStringLiteral("sel%1.png").arg(i), QSize(200, 150), 40 + i));
        velmo.script(QStringLiteral("velmo.pinFromClipBoard()"));
        QRect fresh;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]() {
                for (const QRect& r : visibleWindows(velmo.pid())) {
                    if (!pins.contains(r)) {
                        fresh = r;
                        return true;
                    }
                }
                return false;
            },
            15000))
            << velmo.log().toStdString();
        dragOnScreen(fresh.center(), places[i]);
        QRect placed;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]() {
                for (const QRect& r : visibleWindows(velmo.pid())) {
                    if (r.center() == places[i]) {
                        placed = r;
                        return true;
                    }
                }
                return false;
            },
            10000));
        pins << placed;
    }
    for (const QRect& pin : pins) {
        xdotool({QStringLiteral("mousemove"), QString::number(pin.center().x()),
                 QString::number(pin.center().y()), QStringLiteral("keydown"), QStringLiteral("ctrl"),
                 QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("keyup"),
                 QStringLiteral("ctrl")});
        ASSERT_TRUE(velmo.shown().waitPointer(QEvent::MouseButtonRelease, pin.center()))
            << "the pin did not get its Ctrl + click";
    }

    // Dragging one selected pin takes the other two along by the same offset.
    const QPoint offset(50, 40);
    dragOnScreen(pins[0].center(), pins[0].center() + offset);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            const QList<QRect> now = visibleWindows(velmo.pid());
            for (const QRect& pin : pins) {
                if (!now.contains(pin.translated(offset))) {
                    return false;
                }
            }
            return true;
        },
        10000));

    // Escape on one of them asks once for all three; yes closes them to the history.
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).size() == 4; }, 10000));
    answerQuestion(QStringLiteral("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).isEmpty(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() {
            return velmo.sql(QStringLiteral("SELECT COUNT(*) FROM PinItem WHERE pinOnScreen = 0")) ==
                   QStringLiteral("3");
        },
        10000));
}

// A move is written at once, the pin's data file and its record together: a crash soon after the
// move, long before the 10 s round of saves, brings the pin back where it was moved to.
TEST_F(PinsOnX11, AMovedPinComesBackAtItsNewPlaceAfterACrashSoonAfter)
{
    putOnClipboard(writeImage(QStringLiteral("moved.png"), QSize(240, 160), 21));
    velmo.script(QStringLiteral("velmo.pinFromClipBoard()"));
    const QRect pinned = waitForOnePin();
    ASSERT_TRUE(pinned.isValid()) << velmo.log().toStdString();
    const auto recordPos = [this]() {
        const QStringList xy = velmo.sql(QStringLiteral("SELECT posX, posY FROM PinItem")).split(QLatin1Char('|'));
        return xy.size() == 2 ? QPoint(xy.at(0).toInt(), xy.at(1).toInt()) : QPoint(-99999, -99999);
    };
    const QPoint before = recordPos();
    const QString meta = velmo.dataDir() + QLatin1Char('/') +
                         velmo.sql(QStringLiteral("SELECT saveBasename FROM PinItem")) +
                         QStringLiteral(".meta");
    const QVariant centreBefore = savedPinData(meta).value(QStringLiteral("CenterPos"));
    const QPoint target(700, 500);
    dragOnScreen(pinned.center(), target);
    QRect moved;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            moved = waitForOnePin();
            return moved.center() == target;
        },
        10000));
    // A move is saved 300 ms after it: the limit stays well short of the 10 s round of saves.
    ASSERT_TRUE(velmo.shown().waitPointer(QEvent::MouseButtonRelease, target));
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() {
            return recordPos() - before == moved.topLeft() - pinned.topLeft() &&
                   savedPinData(meta).value(QStringLiteral("CenterPos")) != centreBefore;
        },
        6000))
        << "the record and the data file follow the move";
    velmo.kill();
    ASSERT_TRUE(velmo.start());
    EXPECT_TRUE(waitForPinAt(moved));
}

// Colour, text and file-list pins from the clipboard are recorded with their kind and text and
// come back after a restart; a colour pin's first copy entry puts the colour on the clipboard.
TEST_F(PinsOnX11, ColourTextAndFilePinsComeBack)
{
    serveClipboard(mClipboard, QStringLiteral("UTF8_STRING"), "255,0,0,128");
    velmo.script(QStringLiteral("velmo.pinFromClipBoard()"));
    const QRect colour = waitForOnePin();
    ASSERT_TRUE(colour.isValid()) << velmo.log().toStdString();
    EXPECT_EQ(velmo.sql(QStringLiteral("SELECT type || '|' || mimeText FROM PinItem")),
              QStringLiteral("Color|255,0,0,128"));
    // An entry of the context menu puts the colour on the clipboard in its notation.
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(colour.center().x()),
             QString::number(colour.center().y()), QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).size() == 2; }, 10000));
    // The menu opens at the pointer: its first entry is just below and to the right.
    ASSERT_TRUE(velmo.shown().waitActiveMenu()) << qPrintable(velmo.shown().lastTree());
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove_relative"), QStringLiteral("40"), QStringLiteral("16")});
    velmo.settle();
    runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
    const QStringList notations{QStringLiteral("255,0,0,0.502"), QStringLiteral("1.000,0.000,0.000,0.502"),
                                QStringLiteral("0,100,100"),     QStringLiteral("0,100,50"),
                                QStringLiteral("0,255,255,0"),   QStringLiteral("FF000080"),
                                QStringLiteral("#FF000080")};
    EXPECT_TRUE(QTest::qWaitFor([&]() { return notations.contains(clipboardText()); }, 10000))
        << clipboardText().toStdString();

    serveClipboard(mClipboard, QStringLiteral("UTF8_STRING"), "Pinned words\nsecond line");
    velmo.script(QStringLiteral("velmo.pinFromClipBoard()"));
    // The command is handed over to the running program: it must have read this clipboard
    // before the next one is served.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return pinRows(velmo).size() == 2; }, 15000))
        << velmo.log().toStdString();
    const QString listed = velmo.tempFile(QStringLiteral("notes.txt"));
    {
        QFile file(listed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("notes");
    }
    serveClipboard(mClipboard, QStringLiteral("text/uri-list"),
                   QUrl::fromLocalFile(listed).toEncoded() + "\r\n");
    velmo.script(QStringLiteral("velmo.pinFromClipBoard()"));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return pinRows(velmo).size() == 3; }, 15000))
        << velmo.log().toStdString();
    const QString kinds =
        QStringLiteral("SELECT type || '|' || replace(mimeText, char(10), ' ') FROM PinItem ORDER BY id");
    const QString before = velmo.sql(kinds);
    EXPECT_EQ(before, QStringLiteral("Color|255,0,0,128\nText|Pinned words second line\nFile|notes.txt"));
    ASSERT_TRUE(velmo.quit());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).size() == 3; }, 15000));
    EXPECT_EQ(velmo.sql(kinds), before);
}

// A GIF plays on screen (two grabs of the root window differ) and is back after a restart.
TEST_F(PinsOnX11, AnimatedGifPlaysAndComesBack)
{
    const QString gif = velmo.tempFile(QStringLiteral("blink.gif"));
    const auto made =
        velmo::test::runChild(QStringLiteral("convert"),
                              {QStringLiteral("-delay"), QStringLiteral("10"), QStringLiteral("-size"),
                               QStringLiteral("200x150"), QStringLiteral("xc:red"), QStringLiteral("xc:blue"),
                               QStringLiteral("-loop"), QStringLiteral("0"), gif},
                              QProcessEnvironment::systemEnvironment(), 120000);
    // A convert cut short by a loaded machine leaves a file that is no animation at all.
    ASSERT_EQ(QImageReader(gif).imageCount(), 2) << made.err.toStdString();
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(gif));
    const QRect pin = waitForOnePin();
    ASSERT_TRUE(pin.isValid()) << velmo.log().toStdString();
    EXPECT_EQ(velmo.sql(QStringLiteral("SELECT type FROM PinItem")), QStringLiteral("DynamicImage"));
    const QRect middle(pin.x() + pin.width() / 4, pin.y() + pin.height() / 4, pin.width() / 2,
                       pin.height() / 2);
    const QImage first = velmo::test::rootArea(middle);
    ASSERT_FALSE(first.isNull());
    // Frames of 100 ms: the picture changes soon after it shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return velmo::test::rootArea(middle) != first; }, 10000));
    ASSERT_TRUE(velmo.quit());
    ASSERT_TRUE(velmo.start());
    EXPECT_TRUE(waitForOnePin().isValid());
    EXPECT_EQ(velmo.sql(QStringLiteral("SELECT type FROM PinItem")), QStringLiteral("DynamicImage"));
}

namespace {

// Pixels of a grey pin region that something red was drawn over.
int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > c.green() + 80 && c.red() > c.blue() + 80 ? 1 : 0;
        }
    }
    return count;
}

// Pixels of the grey picture (128, 128, 128) itself.
int greyPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - 128) <= 8 && std::abs(c.green() - 128) <= 8 &&
                     std::abs(c.blue() - 128) <= 8;
        }
    }
    return count;
}

// The opacity the program's visible windows ask the window manager for, the lowest of them; 1
// where none asks (Qt drops the property at full opacity).
double lowestWindowOpacity(qint64 pid)
{
    double lowest = 1.0;
    const QStringList ids =
        runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--pid"), QString::number(pid)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QString out = runTool(QStringLiteral("xprop"),
                                    {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_OPACITY")});
        const QRegularExpressionMatch value = QRegularExpression(QStringLiteral("= (\\d+)")).match(out);
        if (value.hasMatch()) {
            lowest = std::min(lowest, value.captured(1).toDouble() / 0xffffffffu);
        }
    }
    return lowest;
}

void clickAt(PinProgram& velmo, const QPoint& at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    velmo.settle();
}

// The mark bar's tool buttons, left to right, as the program shows them.
QList<velmo::test::ShownWidget> markTools(PinProgram& velmo)
{
    QList<velmo::test::ShownWidget> tools;
    if (const auto shown = velmo.shown().read()) {
        for (const velmo::test::ShownWidget& w : *shown) {
            if (w.windowClass == QLatin1String("ActionsBar") && w.className == QLatin1String("JuxIconButton") &&
                w.has("checkable")) {
                tools << w;
            }
        }
    }
    return tools;
}

QByteArray clipboardBytes(const QString& target)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-o")});
    xclip.waitForFinished(10000);
    return xclip.readAllStandardOutput();
}

} // namespace

TEST_F(PinsOnX11, MarksDrawnOnAPinComeBackUntilClearedAndStayHidden)
{
    const QString png = velmo.tempFile(QStringLiteral("grey.png"));
    QImage grey(QSize(360, 240), QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    grey.save(png, "PNG");
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(png));
    const QRect pin = waitForOnePin();
    ASSERT_TRUE(pin.isValid()) << velmo.log().toStdString();
    const QRect inner = pin.adjusted(40, 40, -40, -40);
    const QString base =
        velmo.dataDir() + QLatin1Char('/') + velmo.sql(QStringLiteral("SELECT saveBasename FROM PinItem"));
    const QString markFile = base + QStringLiteral(".mark");
    // Drawing and painting can take long on a busy machine; only a program that never shows it
    // takes this long.
    constexpr int kMarkWaitMs = velmo::test::ProgramWidgets::kDeadlineMs;
    const auto redShown = [&]() { return redPixels(velmo::test::rootArea(inner)) > 100; };
    const auto noRed = [&]() { return redPixels(velmo::test::rootArea(inner)) == 0; };
    // After a start the marks are looked for only once the pin shows its grey picture.
    const auto pinPainted = [&]() {
        return QTest::qWaitFor(
            [&]() { return greyPixels(velmo::test::rootArea(inner)) > inner.width() * inner.height() / 2; },
            kMarkWaitMs);
    };
    // The marks are restored with the pin, before it first paints: once the program has handled
    // its start, half a second lets a loaded server show a later paint of them, were there one.
    const auto noRedComes = [&]() {
        velmo.settle();
        QTest::qWait(500);
        return noRed();
    };

    // Space opens the mark bar; its arrow tool and a drag draw an arrow.
    clickAt(velmo, pin.center());
    xdotool({QStringLiteral("key"), QStringLiteral("space")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).size() == 2; }, kMarkWaitMs))
        << "the mark bar beside the pin";
    QRect bar;
    for (const QRect& window : visibleWindows(velmo.pid())) {
        if (window != pin) {
            bar = window;
        }
    }
    ASSERT_GE(bar.top(), pin.bottom() - 20) << "the bar sits below the pin";
    // The arrow tool, the bar's third, clicked where it stands still and drawn with once the
    // program shows it taken.
    constexpr int kArrowTool = 2;
    QRect arrowTool;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<velmo::test::ShownWidget> tools = markTools(velmo);
            const QRect seen = tools.size() > kArrowTool ? tools.at(kArrowTool).rect : QRect();
            const bool still = seen.isValid() && seen == arrowTool;
            arrowTool = seen;
            return still;
        },
        kMarkWaitMs))
        << qPrintable(velmo.shown().lastTree());
    velmo::test::ProgramWidgets::clickAt(arrowTool.center());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<velmo::test::ShownWidget> tools = markTools(velmo);
            return tools.size() > kArrowTool && tools.at(kArrowTool).has("checked");
        },
        kMarkWaitMs))
        << qPrintable(velmo.shown().lastTree());
    xdotool({QStringLiteral("mousemove"), QString::number(inner.left() + 20),
             QString::number(inner.top() + 20), QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 6; ++step) {
        xdotool({QStringLiteral("mousemove"), QString::number(inner.left() + 20 + step * 30),
                 QString::number(inner.top() + 20 + step * 15)});
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(QTest::qWaitFor(redShown, kMarkWaitMs));
    xdotool({QStringLiteral("key"), QStringLiteral("space")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).size() == 1; }, kMarkWaitMs));
    EXPECT_TRUE(QFile::exists(markFile));

    ASSERT_TRUE(velmo.quit());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(waitForPinAt(pin));
    EXPECT_TRUE(QTest::qWaitFor(redShown, kMarkWaitMs)) << "the arrow came back";

    // Hide Mark (H) survives a restart.
    clickAt(velmo, pin.center());
    xdotool({QStringLiteral("key"), QStringLiteral("h")});
    EXPECT_TRUE(QTest::qWaitFor(noRed, kMarkWaitMs));
    ASSERT_TRUE(velmo.quit());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(waitForPinAt(pin));
    ASSERT_TRUE(pinPainted());
    EXPECT_TRUE(noRedComes());
    clickAt(velmo, pin.center());
    xdotool({QStringLiteral("key"), QStringLiteral("h")});
    EXPECT_TRUE(QTest::qWaitFor(redShown, kMarkWaitMs));

    // Clear Mark (Ctrl+Shift+Z) empties it, and a restart shows none.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+z")});
    EXPECT_TRUE(QTest::qWaitFor(noRed, kMarkWaitMs));
    ASSERT_TRUE(velmo.quit());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(waitForPinAt(pin));
    ASSERT_TRUE(pinPainted());
    EXPECT_TRUE(noRedComes());
    EXPECT_TRUE(QFile::exists(markFile));
}

// A screen reader gets a name in words for each of the mark bar's buttons (their faces are icon
// glyphs), in the program's language; the arrow tool is found by that name and taken.
TEST_F(PinsOnX11, TheMarkBarsButtonsAreNamedInTheProgramsLanguage)
{
    struct LanguageCase
    {
        const char* locale;
        const char* arrow;
        const char* arrowKinds; // the arrow's list of kinds beside it
        const char* done;
    };
    const LanguageCase cases[] = {
        {"en_US.UTF-8", "Arrow", "More Arrow tools", "Done"},
        {"de_DE.UTF-8", "Pfeil", "Weitere Werkzeuge: Pfeil", "Fertig"},
        {"zh_CN.UTF-8", "箭头", "更多箭头工具", "完成"},
    };
    const QString png = writeImage(QStringLiteral("named.png"), QSize(360, 240), 5);
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_TRUE(velmo.quit());
        velmo.setLanguage(QLatin1String(c.locale));
        ASSERT_TRUE(velmo.start()) << velmo.log().toStdString();
        velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(png));
        const QRect pin = waitForOnePin();
        ASSERT_TRUE(pin.isValid()) << velmo.log().toStdString();
        clickAt(velmo, pin.center());
        xdotool({QStringLiteral("key"), QStringLiteral("space")});
        // The bar's buttons by name, once the tools have come and the bar stands still.
        QMap<QString, velmo::test::ShownWidget> named;
        QStringList unnamed;
        QRect arrowSeen;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QRect before = arrowSeen;
                named.clear();
                unnamed.clear();
                const auto shown = velmo.shown().read();
                for (const velmo::test::ShownWidget& w : shown ? *shown : QList<velmo::test::ShownWidget>()) {
                    if (w.windowClass == QLatin1String("ActionsBar") &&
                        (w.role == QLatin1String("Button") || w.role == QLatin1String("CheckBox"))) {
                        if (std::none_of(w.name.begin(), w.name.end(), [](QChar ch) { return ch.isLetter(); })) {
                            unnamed << QStringLiteral("%1 at %2,%3").arg(w.className).arg(w.rect.x()).arg(w.rect.y());
                        } else {
                            named.insert(w.name, w);
                        }
                    }
                }
                arrowSeen = named.value(QString::fromUtf8(c.arrow)).rect;
                return named.contains(QString::fromUtf8(c.done)) && arrowSeen.isValid() && arrowSeen == before;
            },
            velmo::test::ProgramWidgets::kDeadlineMs))
            << "named: " << named.keys().join(QStringLiteral(" | ")).toStdString()
            << "; without a name in words: " << unnamed.join(QStringLiteral(" ")).toStdString();
        EXPECT_TRUE(named.contains(QString::fromUtf8(c.arrowKinds))) << named.keys().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(unnamed.isEmpty()) << "buttons without a name in words: " << unnamed.join(QStringLiteral(" ")).toStdString();
        velmo::test::ProgramWidgets::clickAt(named.value(QString::fromUtf8(c.arrow)).rect.center());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto shown = velmo.shown().read();
                for (const velmo::test::ShownWidget& w : shown ? *shown : QList<velmo::test::ShownWidget>()) {
                    if (w.windowClass == QLatin1String("ActionsBar") && w.name == QString::fromUtf8(c.arrow) &&
                        w.has("checked")) {
                        return true;
                    }
                }
                return false;
            },
            velmo::test::ProgramWidgets::kDeadlineMs))
            << qPrintable(velmo.shown().lastTree());
        xdotool({QStringLiteral("key"), QStringLiteral("space")});
        ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).size() == 1; }, 15000))
            << "the bar closed";
        // Escape closes the pin, once the user says yes (it holds a mark layer): the next language
        // starts with none.
        clickAt(velmo, pin.center());
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        answerQuestion(QStringLiteral("Return"));
        ASSERT_TRUE(QTest::qWaitFor([&]() { return visibleWindows(velmo.pid()).isEmpty(); }, 15000))
            << (velmo.shown().read(), qPrintable(velmo.shown().lastTree()));
    }
}

TEST_F(PinsOnX11, CopyCarriesOpacityAndPastedTextReplacesThePin)
{
    const QString png = writeImage(QStringLiteral("copy.png"), QSize(300, 200), 3);
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(png));
    const QRect pin = waitForOnePin();
    ASSERT_TRUE(pin.isValid()) << velmo.log().toStdString();
    const QString imageId = velmo.sql(QStringLiteral("SELECT id FROM PinItem"));

    // Ctrl + wheel down fades the pin to half; Ctrl+C copies it as shown.
    clickAt(velmo, pin.center());
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
    // Ten steps of 5 % each, each once the one before has shown, and twice the wheel's 50 ms
    // throttle after it so that every step counts.
    for (int i = 1; i <= 10; ++i) {
        xdotool({QStringLiteral("click"), QStringLiteral("5")});
        const double expected = 1.0 - 0.05 * i;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::abs(lowestWindowOpacity(velmo.pid()) - expected) < 0.02; }, 10000))
            << "step " << i << ": opacity " << lowestWindowOpacity(velmo.pid());
        QTest::qWait(100);
    }
    xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
    velmo.settle();
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
    QImage copied;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            copied = QImage::fromData(clipboardBytes(QStringLiteral("image/png")), "PNG");
            return !copied.isNull();
        },
        10000));
    EXPECT_EQ(copied.size(), QSize(300, 200));
    EXPECT_NEAR(qAlpha(copied.pixel(150, 100)), 128, 3) << "half the pin's opacity in the alpha";

    // Text on the clipboard and Ctrl+V: a text pin in its place, the image pin in the history.
    QProcess text;
    text.start(QStringLiteral("xclip"),
               {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
    text.write("pasted over the pin");
    text.closeWriteChannel();
    ASSERT_TRUE(text.waitForFinished(5000));
    ASSERT_TRUE(waitClipboardHolds(QStringLiteral("UTF8_STRING"), "pasted over the pin"));
    clickAt(velmo, pin.center());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            return velmo.sql(QStringLiteral("SELECT COUNT(*) FROM PinItem WHERE type = 'Text'")) == "1";
        },
        10000))
        << velmo.log().toStdString();
    const auto imageClosed = [&]() {
        return velmo.sql(QStringLiteral("SELECT pinOnScreen FROM PinItem WHERE id = %1").arg(imageId)) ==
               QStringLiteral("0");
    };
    // The close question, if the settings ask it, comes before the image pin goes.
    bool asked = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() {
            asked = visibleWindows(velmo.pid()).size() > 2;
            return asked || imageClosed();
        },
        10000));
    if (asked) {
        answerQuestion(QStringLiteral("Return"));
    }
    EXPECT_TRUE(QTest::qWaitFor(imageClosed, 10000));
    const QList<QRect> left = visibleWindows(velmo.pid());
    ASSERT_EQ(left.size(), 1);
    EXPECT_LE((left.first().center() - pin.center()).manhattanLength(), 2) << "the same centre";
}

namespace {

// Docked in trayer, the tray icon and the notification area's own small windows come with the
// program's windows; pins, menus and dialogs are larger.
bool isTrayWindow(const QRect& r)
{
    return r.width() < 40 && r.height() < 40;
}

QList<QRect> windowsBesideTray(qint64 pid, const QList<QRect>& known = QList<QRect>())
{
    QList<QRect> rects;
    for (const QRect& r : visibleWindows(pid)) {
        if (!isTrayWindow(r) && !known.contains(r)) {
            rects << r;
        }
    }
    return rects;
}

QRect dockedIcon(qint64 pid)
{
    for (const QRect& r : visibleWindows(pid)) {
        if (isTrayWindow(r) && r.width() > 8 && r.x() > 1800 && r.y() < 40) {
            return r;
        }
    }
    return QRect();
}

// Starts trayer's panel at the top right of the screen (it reserves no room there) and the
// program again: its icon docks only into a notification area that is there when it starts.
// The docked icon, or a null rectangle.
QRect restartInTray(PinProgram& velmo, QProcess& trayer)
{
    trayer.start(QStringLiteral("trayer"),
                 {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                  QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request")});
    if (!trayer.waitForStarted(5000)) {
        return QRect();
    }
    // A tray to dock into once trayer owns the screen's system tray selection.
    if (!QTest::qWaitFor(
            [] {
                return !runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                            QStringLiteral("--class"), QStringLiteral("trayer")})
                            .isEmpty();
            },
            30000)) {
        return QRect();
    }
    if (!velmo.quit() || !velmo.start()) {
        return QRect();
    }
    QRect icon;
    const bool docked = QTest::qWaitFor(
        [&]() {
            icon = dockedIcon(velmo.pid());
            return !icon.isNull();
        },
        15000);
    return docked ? icon : QRect();
}

void rightClick(const QRect& r)
{
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(r.center().x()), QString::number(r.center().y()),
             QStringLiteral("click"), QStringLiteral("3")});
}

quint64 groupDialogId()
{
    return runTool(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                    QStringLiteral("^Create Pin Group$")})
        .section(QLatin1Char('\n'), 0, 0)
        .toULongLong();
}

bool groupDialogShown()
{
    return groupDialogId() != 0;
}

// The managed windows from the bottom of the stack to its top, as the window manager keeps them.
QList<quint64> stackingOrder()
{
    const QString out = runTool(QStringLiteral("xprop"),
                                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> ids;
    const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (QRegularExpressionMatchIterator it = hex.globalMatch(out); it.hasNext();) {
        ids << it.next().captured(0).toULongLong(nullptr, 16);
    }
    return ids;
}

// The visible windows of a process stacked above `window`.
QList<quint64> ownWindowsAbove(quint64 window, qint64 pid)
{
    const QList<quint64> stack = stackingOrder();
    const int at = stack.indexOf(window);
    QList<quint64> above;
    const QStringList own =
        runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--pid"), QString::number(pid)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : own) {
        const int index = stack.indexOf(id.toULongLong());
        if (index > at) {
            above << id.toULongLong();
        }
    }
    return above;
}

// The entries that have the keyboard in the program's open menus (a submenu's and the entry
// that opened it).
QStringList focusedMenuEntries(PinProgram& velmo)
{
    QStringList names;
    if (const std::optional<QList<velmo::test::ShownWidget>> tree = velmo.shown().read()) {
        for (const velmo::test::ShownWidget& w : *tree) {
            if (w.role == QLatin1String("MenuItem") && w.exposed && w.has("focused")) {
                names << w.name;
            }
        }
    }
    return names;
}

// Moves the keyboard up the open menu to the entry named `name`, each key seen in the menu before
// the next is sent: one that reaches the server before the menu's grab goes to another window.
bool selectMenuEntryUpwards(PinProgram& velmo, const QString& name)
{
    QStringList now = focusedMenuEntries(velmo);
    // A key that did not come is sent again; should both come, the keys go round the menu once more.
    for (int keys = 0; keys < 40 && !now.contains(name); ++keys) {
        const QStringList before = now;
        xdotool({QStringLiteral("key"), QStringLiteral("Up")});
        (void)QTest::qWaitFor(
            [&]() {
                now = focusedMenuEntries(velmo);
                return now != before;
            },
            5000);
    }
    return now.contains(name);
}

QString configText(const PinProgram& velmo)
{
    QFile file(velmo.dataDir() + QStringLiteral("/../Config/VelmoConfig.json"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// A group made from the tray's group menu lands in the configuration file; the switcher opened
// by the command switches to it after its countdown, taking the pins of the old group off the
// screen without closing their records, and switching back shows them again.
TEST_F(PinsOnX11, TrayCreatesAGroupAndTheSwitcherSwapsItsPins)
{
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) {
        GTEST_SKIP() << "trayer missing";
    }
    const QRect icon = restartInTray(velmo, mTrayer);
    ASSERT_FALSE(icon.isNull()) << "the tray icon in trayer";

    const QString first = writeImage(QStringLiteral("g1.png"), QSize(200, 150), 11);
    const QString second = writeImage(QStringLiteral("g2.png"), QSize(220, 140), 12);
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1', '%2'])").arg(first, second));
    QList<QRect> pins;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            pins = windowsBesideTray(velmo.pid());
            return pins.size() == 2;
        },
        15000))
        << velmo.log().toStdString();

    // Tray menu, from the bottom: Exit, User Guide, Configuration, Clear record, Pin Groups.
    rightClick(icon);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return windowsBesideTray(velmo.pid()).size() >= 3; }, 30000))
        << "the tray menu; clicked at " << icon.center().x() << "," << icon.center().y()
        << ", the icon now at " << dockedIcon(velmo.pid()).x() << "," << dockedIcon(velmo.pid()).y()
        << "; program running: " << (velmo.running() ? "yes" : "no") << "\n"
        << velmo.log().toStdString();
    ASSERT_TRUE(velmo.shown().waitActiveMenu()) << qPrintable(velmo.shown().lastTree());
    ASSERT_TRUE(selectMenuEntryUpwards(velmo, QStringLiteral("Pin Groups"))) << qPrintable(velmo.shown().lastTree());
    xdotool({QStringLiteral("key"), QStringLiteral("Right")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return windowsBesideTray(velmo.pid()).size() >= 4; }, 30000))
        << "the group submenu";
    // Its first entry, "Create new group", has the keyboard.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return focusedMenuEntries(velmo).contains(QStringLiteral("Create new group")); }, 10000))
        << qPrintable(velmo.shown().lastTree());
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return groupDialogShown(); }, 10000)) << "the group dialog";
    // Once it is active the stay-on-top pins are put on top again; the dialog stays above them.
    const quint64 dialog = groupDialogId();
    const auto dialogActive = [dialog]() {
        return runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).toULongLong() == dialog;
    };
    ASSERT_TRUE(QTest::qWaitFor(dialogActive, 10000)) << "the dialog is active";
    // The dialog is kept above once the program has raised the pins for its activation.
    ASSERT_TRUE(QTest::qWaitFor(
        [dialog] {
            return velmo::test::xpropHasWmState(QString::number(dialog),
                                                QStringLiteral("_NET_WM_STATE_ABOVE"));
        },
        10000))
        << "the dialog is not kept above";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ownWindowsAbove(dialog, velmo.pid()).isEmpty(); }, 10000))
        << "a pin covers the group dialog";
    // The pins' raise and the dialog's went to the window manager together: a moment more shows
    // that none of the pins comes above it after all.
    velmo.settle();
    QTest::qWait(500);
    EXPECT_TRUE(ownWindowsAbove(dialog, velmo.pid()).isEmpty()) << "no pin covers the group dialog";
    // Name, "Set group color", the colour's preset menu (Red first), then Create.
    xdotool({QStringLiteral("type"), QStringLiteral("Work")});
    xdotool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("space"), QStringLiteral("Tab"),
             QStringLiteral("space")});
    ASSERT_TRUE(velmo.shown().waitActiveMenu()) << qPrintable(velmo.shown().lastTree());
    xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")});
    velmo.settle();
    xdotool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !groupDialogShown(); }, 10000)) << "the dialog closed";
    const QRegularExpression workGroup(
        QStringLiteral("\"PinGroup\\.[0-9a-f]+\"\\s*:\\s*\\{[^}]*\"name\"\\s*:\\s*\"Work\"[^}]*\\}"));
    QRegularExpressionMatch entry;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            entry = workGroup.match(configText(velmo));
            return entry.hasMatch();
        },
        10000))
        << configText(velmo).toStdString();
    EXPECT_TRUE(entry.captured(0).contains(QStringLiteral("\"color\""))) << entry.captured(0).toStdString();
    EXPECT_EQ(velmo.sql(QStringLiteral(
                  "SELECT COUNT(*) FROM PinItem WHERE pinOnScreen = 1 AND \"group\" = 'default'")),
              QStringLiteral("2"));

    // Opened while Control is held, the switcher stays beside the pins until the key is let go
    // (its one-second countdown could come and go between two looks at a busy screen), then
    // moves on to the next group.
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
    velmo.script(QStringLiteral("velmo.switchPinGroup()"));
    const bool switcherShown =
        QTest::qWaitFor([&]() { return !windowsBesideTray(velmo.pid(), pins).isEmpty(); }, 30000);
    xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
    ASSERT_TRUE(switcherShown) << "the switcher";
    ASSERT_TRUE(QTest::qWaitFor([&]() { return windowsBesideTray(velmo.pid()).isEmpty(); }, 30000))
        << "the pins of the default group left the screen";
    EXPECT_EQ(velmo.sql(QStringLiteral(
                  "SELECT COUNT(*) FROM PinItem WHERE pinOnScreen = 1 AND \"group\" = 'default'")),
              QStringLiteral("2"))
        << "their rows stay on screen";

    // Without a key held it moves on by itself once its countdown ends.
    velmo.script(QStringLiteral("velmo.switchPinGroup()"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() {
            const QList<QRect> now = windowsBesideTray(velmo.pid());
            return now.size() == 2 && now.contains(pins[0]) && now.contains(pins[1]);
        },
        30000))
        << "switching back brings them back in place";
}

// trayer's panel reserves no room at the top of the screen, so a notice resting at the top corner
// would lie over the icon and take the right click meant for its menu (the click only closed the
// notice). The notice rests below the icon, and the menu comes while it shows.
TEST_F(PinsOnX11, ANoticeLeavesTheTrayIconsMenuWithinReach)
{
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty()) {
        GTEST_SKIP() << "trayer missing";
    }
    const QRect icon = restartInTray(velmo, mTrayer);
    ASSERT_FALSE(icon.isNull()) << "the tray icon in trayer";
    velmo.startAgain();
    // The "Repeat run" notice slides in from the screen's edge and comes to rest.
    QRect notice;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            const QList<QRect> shown = windowsBesideTray(velmo.pid());
            const QRect now = shown.size() == 1 ? shown.first() : QRect();
            const bool resting = !now.isNull() && now == notice && now.right() < 1920;
            notice = now;
            return resting;
        },
        15000))
        << velmo.log().toStdString();
    EXPECT_FALSE(notice.intersects(icon))
        << "notice " << notice.x() << "," << notice.y() << " " << notice.width() << "x" << notice.height();
    rightClick(icon);
    // As long as the notice's own wait: a loaded machine takes seconds to map the menu.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !windowsBesideTray(velmo.pid(), {notice}).isEmpty(); }, 15000))
        << "the tray menu while the notice shows";
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
}

namespace {

// The program's visible pin windows (by id) with their places; helpers and dialogs are left out
// by their sizes.
QMap<quint64, QRect> pinWindows(qint64 pid)
{
    QMap<quint64, QRect> pins;
    const QStringList ids =
        runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--pid"), QString::number(pid)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QRect r = velmo::test::xwininfoGeometry(id);
        const bool helper = r.width() <= 1 || r.height() <= 1 || (r.width() >= 1920 && r.height() >= 1080);
        if (!helper && !isTrayWindow(r)) {
            pins.insert(id.toULongLong(), r);
        }
    }
    return pins;
}

// The pins in the window manager's stacking order, bottom first.
QList<quint64> pinStacking(const QList<quint64>& pins)
{
    QList<quint64> order;
    for (quint64 id : stackingOrder()) {
        if (pins.contains(id)) {
            order << id;
        }
    }
    return order;
}

// What the stacking showed: each shown window of the program, bottom first among the pins.
std::string stackingText(const QMap<quint64, QRect>& shown, const QList<quint64>& stacked,
                         const QList<quint64>& madeBefore)
{
    QStringList lines;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        const QRect& r = it.value();
        lines << QStringLiteral("0x%1 %2,%3 %4x%5 stacked at %6%7")
                     .arg(it.key(), 0, 16)
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(stacked.indexOf(it.key()))
                     .arg(madeBefore.contains(it.key()) ? QStringLiteral(" (made before)") : QString());
    }
    return "\n" + lines.join(QLatin1Char('\n')).toStdString() + "\n";
}

quint64 activeWindow()
{
    const QString out =
        runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    const QRegularExpressionMatch hex = QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+")).match(out);
    return hex.hasMatch() ? hex.captured(0).toULongLong(nullptr, 16) : 0;
}

} // namespace

// Pinning what is already pinned (the default reaction "Shake the pin") makes no second pin:
// the first one shakes where it stands and stays there.
TEST_F(PinsOnX11, PinningTheSameImageAgainShakesTheFirstPinInPlace)
{
    const QString image = writeImage(QStringLiteral("again.png"), QSize(240, 160), 9);
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(image));
    const QRect pin = waitForOnePin();
    ASSERT_TRUE(pin.isValid());
    // The second command comes once the program has handled the first to its end.
    velmo.settle();
    velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(image));
    // The shake lasts some 400 ms; its places are read as fast as the server answers, from the
    // command on until the pin has moved and stands in its place again (on a busy machine the
    // command may take seconds to arrive).
    QSet<QPair<int, int>> places;
    QElapsedTimer watch;
    watch.start();
    bool back = false;
    while (watch.elapsed() < 30000 && !(places.size() > 1 && back)) {
        const QList<QRect> shown = visibleWindows(velmo.pid());
        for (const QRect& r : shown) {
            if (r.size() == pin.size()) {
                places.insert({r.x(), r.y()});
            }
        }
        back = shown == QList<QRect>{pin};
        // The pace of the reads, not a wait for the shake.
        QTest::qWait(5);
    }
    EXPECT_GT(places.size(), 1) << "the pin did not move";
    // A read in the shake can find the pin passing its place: it is back once the shake is over.
    QList<QRect> shown;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shown = visibleWindows(velmo.pid());
            return shown == QList<QRect>{pin};
        },
        5000))
        << "one pin, back in its place: " << shown.size() << " shown, the first at " << shown.value(0).x() << ","
        << shown.value(0).y();
}

// Hiding all pins and showing them again brings them back in the stacking they had, the top one
// active, whatever order they were made in.
TEST_F(PinsOnX11, ShowAllAfterHideAllKeepsTheStackingAndActivatesTheTopPin)
{
    QStringList files;
    QList<quint64> madeBefore;
    for (int i = 0; i < 3; ++i) {
        files << writeImage(QStringLiteral("stack%1.png").arg(i), QSize(200 + 30 * i, 150), 60 + i);
        velmo.script(QStringLiteral("velmo.pinFromFiles(['%1'])").arg(files.last()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pinWindows(velmo.pid()).size() == i + 1; }, 15000))
            << velmo.log().toStdString();
        // The next is made once this one stands on top of those before it, as the order of making.
        QMap<quint64, QRect> shown;
        QList<quint64> stacked;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                shown = pinWindows(velmo.pid());
                stacked = pinStacking(shown.keys());
                return stacked.size() == i + 1 && !madeBefore.contains(stacked.last());
            },
            15000))
            << "pin " << i << " is not on top: " << stackingText(shown, stacked, madeBefore)
            << velmo.log().right(4000).toStdString();
        madeBefore << pinStacking(pinWindows(velmo.pid()).keys()).last();
    }
    const QList<quint64> pins = pinWindows(velmo.pid()).keys();
    ASSERT_EQ(pins.size(), 3);
    // The first pin made goes to the top: the stacking is no longer the order of making.
    const QList<quint64> made = pinStacking(pins);
    runTool(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), QString::number(made.first())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return pinStacking(pins).last() == made.first(); }, 5000))
        << "xdotool could not raise the first pin";
    const QList<quint64> before = pinStacking(pins);

    velmo.script(QStringLiteral("velmo.hideOrShowAllPin()"));
    answerQuestion(QStringLiteral("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pinWindows(velmo.pid()).isEmpty(); }, 10000))
        << "hide all left pins on screen";
    velmo.script(QStringLiteral("velmo.hideOrShowAllPin()"));
    answerQuestion(QStringLiteral("Return"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pinWindows(velmo.pid()).size() == 3; }, 10000))
        << "show all did not bring the pins back";
    EXPECT_TRUE(QTest::qWaitFor([&] { return pinStacking(pins) == before; }, 5000))
        << "top before " << before.last() << ", after " << pinStacking(pins).value(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return activeWindow() == before.last(); }, 5000))
        << "the top pin is not active";
}
