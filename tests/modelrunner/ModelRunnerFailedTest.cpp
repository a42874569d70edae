// A runtime without the API table the runner asks for, or a build without the runtime, leaves
// the runner Failed for good: one construction, and every inference refused with a warning.
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestEnvironment.h"

#include "ModelFixtures.h"

#include <QDir>

#include <gtest/gtest.h>

namespace modelrunner_failed_test {

QStringList linesWith(const QString& out, const QString& fragment)
{
    return out.split(QLatin1Char('\n')).filter(fragment);
}

// With `ownFolders`, the probe runs in a home and temp folder of that folder's, and without the
// tests' telemetry switch: the runner is to turn it off itself.
velmo::test::ChildResult runProbe(bool withoutTables, const QString& ownFolders = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!ownFolders.isEmpty()) {
        env.insert(QStringLiteral("TMPDIR"), ownFolders + QStringLiteral("/temp"));
        env.insert(QStringLiteral("HOME"), ownFolders + QStringLiteral("/home"));
        env.remove(QStringLiteral("ORT_DISABLE_TELEMETRY"));
    }
    const QString bin = velmo::test::TestEnvironment::binDir();
    if (withoutTables) {
        env.insert(QStringLiteral("LD_PRELOAD"), bin + QStringLiteral("/libvelmo_fake_ortapibase.so"));
        // In a sanitizer build the preloaded library comes before the sanitizer's runtime.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
    }
    return velmo::test::runChild(bin + QStringLiteral("/modelrunner_probe"),
                                 {modelrunner_test::modelPath(QStringLiteral("add.onnx"))}, env, 60000);
}

#if VELMO_HAVE_ONNXRUNTIME
TEST(ModelRunnerStart, RuntimeWithTheTableRuns)
{
    const velmo::test::ChildResult probe = runProbe(false);
    ASSERT_EQ(probe.exitCode, 0) << probe.err.toStdString();
    EXPECT_EQ(linesWith(probe.out, QStringLiteral("ONNX Runtime runner initialized.")).size(), 1) << probe.out.toStdString();
    EXPECT_EQ(linesWith(probe.out, QStringLiteral("result: 3.5")).size(), 2) << probe.out.toStdString();
    EXPECT_TRUE(linesWith(probe.out, QStringLiteral("same instance: yes")).size() == 1);
    // The runtime's pool threads are stopped before exit destroys the runtime's own statics.
    const QStringList atExit = linesWith(probe.out, QStringLiteral("threads at exit:"));
    ASSERT_EQ(atExit.size(), 1) << probe.out.toStdString();
    const QStringList counts = atExit.first().split(QLatin1Char(' '));
    EXPECT_LE(counts.value(3).toInt(), counts.value(5).toInt()) << atExit.first().toStdString();
}

// The runtime's telemetry, where it runs, writes a device id and its events under the home, an
// empty debug log and a session file into the temp folder, and uploads them: none of it.
TEST(ModelRunnerStart, TheRuntimesTelemetryWritesNothingInTheHomeOrTheTempFolder)
{
    const velmo::test::ScratchFolder scratch("own");
    const QString folder = QString::fromStdString(scratch.path());
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/temp")) &&
                QDir().mkpath(folder + QStringLiteral("/home")));
    const velmo::test::ChildResult probe = runProbe(false, folder);
    ASSERT_EQ(probe.exitCode, 0) << probe.err.toStdString();
    ASSERT_EQ(linesWith(probe.out, QStringLiteral("result: 3.5")).size(), 2) << probe.out.toStdString();
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(folder + QStringLiteral("/temp")).entryList(everything), QStringList());
    EXPECT_EQ(QDir(folder + QStringLiteral("/home")).entryList(everything), QStringList());
}

TEST(ModelRunnerStart, RuntimeWithoutTheTableLeavesTheRunnerFailed)
{
    const velmo::test::ChildResult probe = runProbe(true);
    ASSERT_EQ(probe.exitCode, 0) << probe.err.toStdString();
    const QString& out = probe.out;
    EXPECT_EQ(linesWith(out, QStringLiteral("[JuxModelRunner::JuxModelRunner] Initializing ONNX Runtime runner.")).size(), 1)
        << "built once, never retried:\n" << out.toStdString();
    EXPECT_EQ(linesWith(out, QStringLiteral("[JuxModelRunner::JuxModelRunner] Failed to initialize: ONNX Runtime "
                                            "0.0.0-without-tables offers no API version 23."))
                  .size(),
              1)
        << out.toStdString();
    EXPECT_EQ(linesWith(out, QStringLiteral("[JuxModelRunner::setSessionCacheCount] JuxModelRunner is not initialized.")).size(), 1);
    EXPECT_EQ(linesWith(out, QStringLiteral("[JuxModelRunner::inference] JuxModelRunner is not initialized.")).size(), 2);
    EXPECT_EQ(linesWith(out, QStringLiteral("error: JuxModelRunner is not initialized.")).size(), 2);
    EXPECT_EQ(linesWith(out, QStringLiteral("same instance: yes")).size(), 1);
    EXPECT_TRUE(linesWith(out, QStringLiteral("result:")).isEmpty());
}
#else
TEST(ModelRunnerStart, BuildWithoutTheRuntimeSaysSoAtEveryCall)
{
    const velmo::test::ChildResult probe = runProbe(false);
    ASSERT_EQ(probe.exitCode, 0) << probe.err.toStdString();
    const QString& out = probe.out;
    EXPECT_EQ(linesWith(out, QStringLiteral("[JuxModelRunner::JuxModelRunner] ONNX Runtime is not part of this build"))
                  .size(),
              1)
        << out.toStdString();
    EXPECT_EQ(linesWith(out, QStringLiteral("[JuxModelRunner::setSessionCacheCount] ONNX Runtime is not available "
                                            "in this build"))
                  .size(),
              1)
        << out.toStdString();
    EXPECT_EQ(linesWith(out, QStringLiteral("error: ONNX Runtime is not available in this build: ONNX models cannot "
                                            "run."))
                  .size(),
              2)
        << out.toStdString();
    EXPECT_EQ(linesWith(out, QStringLiteral("same instance: yes")).size(), 1);
    EXPECT_TRUE(linesWith(out, QStringLiteral("result:")).isEmpty());
}
#endif

} // namespace modelrunner_failed_test
