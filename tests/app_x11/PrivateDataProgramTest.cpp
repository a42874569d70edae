// What the program keeps for its user, met as another user of the machine would meet it: under
// the loosest umask every folder the program keeps is 0700 and every file in it 0600 (settings,
// pins with their pictures and database, the local key store, the account's store, the log and
// its older files, the recognition models' folder, crash data, the program's own folders in the
// user's configuration and data folders), those an older version left with the umask's modes are
// brought there at the start, and a file the user exports keeps the umask's mode. And what a write
// cut short by a kill left in the data goes at the next start, and only that.
#include "AccountSeed.h"
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/FileModes.h"
#include "support/ImageTools.h"
#include "support/PatternWindow.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>

using appx11::VelmoCopy;
using velmo::test::FileMode;

namespace {

const QSize kScreen(1920, 1080);
constexpr int kPins = 3;
// A start under the loosest umask: whatever the program does not make private, others can read.
const QStringList kLooseUmask = {QStringLiteral("sh"), QStringLiteral("-c"),
                                 QStringLiteral("umask 000; exec \"$0\" \"$@\"")};

QStringList names(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class PrivateData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_velmo.ok());
        m_shipped = names(m_velmo.programDir());
        m_home = m_velmo.tempPath(QStringLiteral("home"));
    }

    void TearDown() override
    {
        if (m_velmo.primary().state() != QProcess::NotRunning) {
            m_velmo.quitAndReadLog();
        }
    }

    // Everything the program keeps: what it added to its copy's folder, and its own folders in
    // the user's configuration and data folders (the desktop's own files there, such as the
    // service menu and URL handler entries the desktop reads, are not the program's data).
    QList<FileMode> kept() const
    {
        QList<FileMode> out;
        for (const QString& name : names(m_velmo.programDir())) {
            if (!m_shipped.contains(name)) {
                out << velmo::test::fileModesBelow(m_velmo.programDir() + QLatin1Char('/') + name);
            }
        }
        for (const char* own : {"/.config/velmo", "/.local/share/Velmo"}) {
            if (QFileInfo::exists(m_home + QLatin1String(own))) {
                out << velmo::test::fileModesBelow(m_home + QLatin1String(own));
            }
        }
        return out;
    }

    void expectAllPrivate(const char* when)
    {
        QList<FileMode> entries = kept();
        // Qt's lock of the local key store while it is written: there for a moment, holding only
        // the process's number and the host's name.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const FileMode& e) {
                                         return e.path == data(QStringLiteral("LocalStorage.data.lock"));
                                     }),
                      entries.end());
        EXPECT_EQ(velmo::test::notPrivate(entries), QString()) << when;
    }

    QString data(const QString& relative) const { return m_velmo.programDir() + QLatin1Char('/') + relative; }

    velmo::test::PatternWindow m_screen{QRect(QPoint(0, 0), kScreen), velmo::test::noiseImage(kScreen)};
    VelmoCopy m_velmo;
    QStringList m_shipped;
    QString m_home;
};

} // namespace

TEST_F(PrivateData, EverythingTheProgramKeepsIsTheUsersAloneWhateverTheUmask)
{
    m_screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_screen));
    // What an older version left, with the modes the umask gave it.
    ASSERT_TRUE(velmo::test::writeFileWithMode(data(QStringLiteral("Config/VelmoConfig.json")), "{}", 0644));
    ASSERT_TRUE(velmo::test::writeFileWithMode(data(QStringLiteral("LocalStorage.data")),
                                               "[General]\nOcr.RemoveSpaces=true\n", 0644));
    ASSERT_TRUE(velmo::test::writeFileWithMode(data(QStringLiteral("velmo.log")), "an older run\r\n", 0644));
    ASSERT_TRUE(velmo::test::writeFileWithMode(
        data(QStringLiteral("History/_ScreenshotRecord/1767135312000.jshot")), "older", 0644));
    ASSERT_TRUE(
        velmo::test::writeFileWithMode(data(QStringLiteral("Temp/older/scratch.png")), "older", 0666));
    for (const char* folder : {"Config", "History", "History/_ScreenshotRecord", "Temp", "Temp/older"}) {
        ASSERT_EQ(::chmod(QFile::encodeName(data(QLatin1String(folder))).constData(), 0755), 0);
    }
    ASSERT_TRUE(appx11::seedSession(m_velmo, QStringLiteral("tok-private-access"),
                                    QStringLiteral("tok-private-refresh")));
    // The crash handler beside the program, so that a crash leaves its report.
    ASSERT_FALSE(
        velmo::test::copyHelperProgram(QStringLiteral("crashpad_handler"), m_velmo.programDir()).isEmpty());
    m_shipped << QStringLiteral("crashpad_handler");

    ASSERT_TRUE(m_velmo.start({}, kLooseUmask));
    ASSERT_TRUE(m_velmo.waitRunning()) << m_velmo.log().toStdString();
    const QString exports = m_velmo.tempPath(QStringLiteral("exports"));
    QDir().mkpath(exports);
    QString script;
    for (int i = 0; i < kPins; ++i) {
        script += QStringLiteral("velmo.directScreenShot(velmo.genRect(%1, 0, 200, 100), ShotAction.Pin);")
                      .arg(i * 16);
    }
    script +=
        QStringLiteral("velmo.directScreenShotAndSaveTo(velmo.genRect(400, 0, 200, 100), '%1/export.png');")
            .arg(exports);
    script += QStringLiteral("velmo.disableShortcuts(true);");
    m_velmo.second({QStringLiteral("-r"), script});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QDir(data(QStringLiteral("Data")))
                           .entryList({QStringLiteral("*.png")}, QDir::Files)
                           .size() == kPins &&
                   QFileInfo::exists(exports + QStringLiteral("/export.png"));
        },
        60000));
    // While it runs, with the database's journals open.
    expectAllPrivate("running");
    // The log grows past two rotations.
    m_velmo.second(
        {QStringLiteral("-r"),
         QStringLiteral(
             "for (var i = 0; i < 1200; ++i) console.warn('line ' + i + ' ' + 'x'.repeat(1000));")});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFileInfo::exists(data(QStringLiteral("velmo.2.log"))); }, 60000));
    // A crash leaves its report.
    ASSERT_EQ(::kill(pid_t(m_velmo.primary().processId()), SIGSEGV), 0);
    ASSERT_TRUE(m_velmo.primary().waitForFinished(60000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !QDir(data(QStringLiteral("Crashpad/reports")))
                        .entryList({QStringLiteral("*.envelope")}, QDir::Files)
                        .isEmpty() &&
                   velmo::test::processesRunning(data(QStringLiteral("crashpad_handler"))).isEmpty();
        },
        60000));

    expectAllPrivate("after the session");
    // Every kind of file the session makes was among them.
    EXPECT_GT(kept().size(), 25);
    // Everything the session was to write is there to be looked at.
    for (const char* expected :
         {"Config/VelmoConfig.json", "Config/LocalSecret.key", "Data/PinWindowd.sqlite", "LocalStorage.data",
          "LoginData.bin3", "velmo.1.log", "velmo.2.log", "OcrModel", "Temp/older/scratch.png",
          "History/_ScreenshotRecord/1767135312000.jshot"}) {
        EXPECT_TRUE(QFileInfo::exists(data(QLatin1String(expected)))) << expected;
    }
    EXPECT_TRUE(QFileInfo::exists(m_home + QStringLiteral("/.config/velmo/registry")));
    // What the user exported is theirs to share: it has the mode their umask gives.
    EXPECT_EQ(velmo::test::fileModeOf(exports + QStringLiteral("/export.png")).mode, 0666u);
}

// A temporary file of a write that a kill cut short (a pin's ".meta" as the issue found it, the
// settings file) stays in the data for good unless a start removes it; the start removes it and
// only it: the pins come back whole, and the user's files and the program's own files stay.
TEST_F(PrivateData, AStartRemovesWhatAWriteCutShortByAKillLeftAndOnlyThat)
{
    m_screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_screen));
    ASSERT_TRUE(m_velmo.start());
    ASSERT_TRUE(m_velmo.waitRunning()) << m_velmo.log().toStdString();
    m_velmo.second(
        {QStringLiteral("-r"),
         QStringLiteral("velmo.directScreenShot(velmo.genRect(0, 0, 200, 100), ShotAction.Pin);")});
    QStringList metas;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            metas = QDir(data(QStringLiteral("Data"))).entryList({QStringLiteral("*.meta")}, QDir::Files);
            return metas.size() == 1;
        },
        30000));
    // A pin on screen at the quit comes back at the next start.
    m_velmo.quitAndReadLog();
    ASSERT_EQ(m_velmo.primary().state(), QProcess::NotRunning);
    const QString meta = data(QStringLiteral("Data/") + metas.first());

    // Writes of the program's kind, killed half way.
    const QString writer = velmo::test::TestEnvironment::binDir() + QStringLiteral("/cut_short_write");
    for (const QString& target : {meta, data(QStringLiteral("Config/VelmoConfig.json"))}) {
        const velmo::test::ChildResult r = velmo::test::runChild(writer, {target, QStringLiteral("4096")});
        EXPECT_TRUE(r.crashed) << target.toStdString();
    }
    QStringList leftovers;
    for (const char* folder : {"Data", "Config"}) {
        for (const QString& name : QDir(data(QLatin1String(folder))).entryList(QDir::Files | QDir::Hidden)) {
            if (name.startsWith(QLatin1Char('.'))) {
                leftovers << data(QLatin1String(folder) + QLatin1Char('/') + name);
            }
        }
    }
    ASSERT_EQ(leftovers.size(), 2) << leftovers.join(QLatin1Char(' ')).toStdString();
    // Files that only look alike: the user's own, beside the data and among the program's files.
    const QStringList others = {m_velmo.tempPath(QStringLiteral("home/.notes.Ab12Cd.txt")),
                                data(QStringLiteral(".Velmo.Ab12Cd.tmp")),
                                data(QStringLiteral("notes.Ab12Cd.txt"))};
    for (const QString& other : others) {
        ASSERT_TRUE(velmo::test::writeFileWithMode(other, "the user's", 0644));
    }

    ASSERT_TRUE(m_velmo.start());
    ASSERT_TRUE(m_velmo.waitRunning()) << m_velmo.log().toStdString();
    for (const QString& leftover : leftovers) {
        EXPECT_FALSE(QFileInfo::exists(leftover)) << leftover.toStdString();
    }
    for (const QString& other : others) {
        EXPECT_TRUE(QFileInfo::exists(other)) << other.toStdString();
    }
    // The pin's own files are whole: it comes back on screen.
    EXPECT_GT(QFileInfo(meta).size(), 0);
    EXPECT_EQ(QDir(data(QStringLiteral("Data"))).entryList({QStringLiteral("*.png")}, QDir::Files).size(), 1);
    const QString restored = m_velmo.tempPath(QStringLiteral("restored"));
    m_velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.saveAllPinImageTo('%1')").arg(restored)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QDir(restored).entryList(QDir::Files).isEmpty(); }, 15000));
}
