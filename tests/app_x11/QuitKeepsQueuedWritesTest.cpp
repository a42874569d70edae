// A quit asked for in the same breath as several saves and pins: the program ends only once every
// file they write is on the disk and whole (pngcheck, avifdec), and says nothing was dropped.
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/ImageTools.h"
#include "support/PatternWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using appx11::VelmoCopy;

namespace {

const QSize kScreen(1920, 1080);
// AVIF takes the pool a while: these keep its four threads busy, and the small shots that follow
// (quick to take) queue behind them.
const QSize kSlowShot(640, 360);
constexpr int kSlowSaves = 4;
const QSize kShot(240, 135);
constexpr int kPngSaves = 3;
constexpr int kPins = 3;

QStringList filesUnder(const QString& folder, const QString& pattern)
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    return files;
}

// Each shot a little to the right of the last: a pin of the very same pixels would only bring
// the first one forward.
QString shotRect(int n, QSize size)
{
    return QStringLiteral("velmo.genRect(%1, 0, %2, %3)").arg(n * 16).arg(size.width()).arg(size.height());
}

TEST(QuitKeepsQueuedWrites, EverySaveAndPinAskedForBeforeTheQuitIsWrittenWhole)
{
    velmo::test::PatternWindow screen(QRect(QPoint(0, 0), kScreen), velmo::test::noiseImage(kScreen));
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    QCoreApplication::processEvents();

    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    const QString out = velmo.tempPath(QStringLiteral("out"));
    QDir().mkpath(out);
    int n = 0;
    QString script;
    for (int i = 0; i < kSlowSaves; ++i, ++n) {
        script += QStringLiteral("velmo.directScreenShotAndSaveTo(%1, '%2/slow-%3.avif');")
                      .arg(shotRect(n, kSlowShot), out)
                      .arg(i);
    }
    for (int i = 0; i < kPngSaves; ++i, ++n) {
        script += QStringLiteral("velmo.directScreenShotAndSaveTo(%1, '%2/quick-%3.png');")
                      .arg(shotRect(n, kShot), out)
                      .arg(i);
    }
    for (int i = 0; i < kPins; ++i, ++n) {
        script += QStringLiteral("velmo.directScreenShot(%1, ShotAction.Pin);").arg(shotRect(n, kShot));
    }
    script += QStringLiteral("velmo.quit();");
    velmo.second({QStringLiteral("-r"), script});
    // Four AVIF encodes and a start on a loaded machine take far longer than on a quiet one.
    ASSERT_TRUE(velmo.primary().waitForFinished(120000));
    EXPECT_EQ(velmo.primary().exitStatus(), QProcess::NormalExit);

    const QString log = velmo.log();
    EXPECT_TRUE(log.contains(QStringLiteral("[velmoMain] Velmo ended")));
    EXPECT_FALSE(log.contains(QStringLiteral("dropped")));
    const QStringList avif = filesUnder(out, QStringLiteral("*.avif"));
    const QStringList png = filesUnder(out, QStringLiteral("*.png"));
    const QStringList pins =
        filesUnder(velmo.programDir() + QStringLiteral("/Data"), QStringLiteral("*.png"));
    EXPECT_EQ(avif.size(), kSlowSaves) << avif.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(png.size(), kPngSaves) << png.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(pins.size(), kPins) << pins.join(QLatin1Char(' ')).toStdString();
    for (const QString& file : png + pins) {
        QString report;
        EXPECT_TRUE(velmo::test::pngcheckPasses(file, &report)) << report.toStdString();
        EXPECT_EQ(QImage(file).size(), kShot) << file.toStdString();
    }
    for (const QString& file : avif) {
        const velmo::test::ChildResult info =
            velmo::test::runChild(QStringLiteral("avifdec"), {QStringLiteral("--info"), file});
        EXPECT_EQ(info.exitCode, 0) << file.toStdString() << info.out.toStdString() << info.err.toStdString();
        EXPECT_TRUE(info.out.contains(QStringLiteral("640x360"))) << info.out.toStdString();
    }
}

} // namespace
