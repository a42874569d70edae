// SIGTERM (what the installer sends running copies before it would kill them) ends the program
// through its ordered quit, not by the default action: the stores are saved, saves still being
// encoded are written whole, and the teardown runs.
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/ImageTools.h"
#include "support/PatternWindow.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using appx11::VelmoCopy;

TEST(TerminateQuitsInOrder, SigtermRunsTheOrderedQuitAndFinishesPendingSaves)
{
    const QSize screenSize(1920, 1080);
    velmo::test::PatternWindow screen(QRect(QPoint(0, 0), screenSize), velmo::test::noiseImage(screenSize));
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    QCoreApplication::processEvents();

    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    const QString out = velmo.tempPath(QStringLiteral("out"));
    QDir().mkpath(out);
    // AVIF of noise keeps the save pool busy for a while: the signal comes while they encode.
    constexpr int kSaves = 3;
    QString script;
    for (int i = 0; i < kSaves; ++i) {
        script += QStringLiteral("velmo.directScreenShotAndSaveTo(velmo.genRect(%1, 0, 640, 360), '%2/pending-%3.avif');")
                      .arg(i * 16)
                      .arg(out)
                      .arg(i);
    }
    velmo.second({QStringLiteral("-r"), script});
    ASSERT_EQ(::kill(static_cast<pid_t>(velmo.primary().processId()), SIGTERM), 0);
    ASSERT_TRUE(velmo.primary().waitForFinished(120000));
    EXPECT_EQ(velmo.primary().exitStatus(), QProcess::NormalExit);
    const QString log = velmo.log();
    EXPECT_TRUE(log.contains(QStringLiteral("SIGTERM received, quitting in order"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[Velmo::quit] Velmo is quitting")));
    EXPECT_TRUE(log.contains(QStringLiteral("[velmoMain] Velmo ended")));
    EXPECT_FALSE(log.contains(QStringLiteral("dropped")));
    for (int i = 0; i < kSaves; ++i) {
        const QString file = QStringLiteral("%1/pending-%2.avif").arg(out).arg(i);
        const velmo::test::ChildResult info =
            velmo::test::runChild(QStringLiteral("avifdec"), {QStringLiteral("--info"), file});
        EXPECT_EQ(info.exitCode, 0) << file.toStdString() << info.err.toStdString();
        EXPECT_TRUE(info.out.contains(QStringLiteral("640x360"))) << info.out.toStdString();
    }
}
