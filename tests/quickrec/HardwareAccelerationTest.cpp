// The hardware-encoder test: without a VA driver and render node it answers false (a software
// encoder does not count) and encodes nothing; it leaves no file in the temporary folder, also
// when it cannot make its own folder there; the settings row's seam reaches it.
#include "recording/RecordingHardwareAccelerationPolicy.h"

#include "base/seams/HardwareEncodingSeam.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

bool hasRenderNode()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

// TMPDIR points into a private folder while it lives.
class PrivateTemp
{
public:
    PrivateTemp() : mOld(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(mDir.path())); }
    ~PrivateTemp() { qputenv("TMPDIR", mOld); }
    QString path() const { return mDir.path(); }
    QStringList left() const
    {
        return QDir(mDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir mDir;
    QByteArray mOld;
};

TEST(HardwareEncoderTest, LeavesNoFileAndAnswersFalseWithoutARenderNode)
{
    LogCapture log;
    PrivateTemp temp;
    const bool answer = RecordingHardwareAccelerationPolicy::Test();
    EXPECT_TRUE(temp.left().isEmpty()) << qPrintable(temp.left().join(' '));
    if (hasRenderNode()) {
        GTEST_SKIP() << "this machine has a render node; its answer is its own";
    }
    EXPECT_FALSE(answer);
    EXPECT_TRUE(log.contains(QStringLiteral("[encodeClip] Hardware encoder is unavailable")));
    EXPECT_FALSE(log.contains(QStringLiteral("Failed to encode test frame")));
}

TEST(HardwareEncoderTest, ATemporaryFolderThatCannotBeMadeGivesFalse)
{
    LogCapture log;
    QTemporaryDir dir;
    // TMPDIR names a file: nothing can be made inside it.
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray old = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(blocker));
    const bool answer = RecordingHardwareAccelerationPolicy::Test();
    qputenv("TMPDIR", old);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(log.contains(
        QStringLiteral("[RecordingHardwareAccelerationPolicy::Test] Failed to create temporary directory")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("not-a-folder")});
}

TEST(HardwareEncoderTest, TheSettingsRowsSeamRunsTheTest)
{
    LogCapture log;
    PrivateTemp temp;
    const std::function<bool()> test = HardwareEncodingSeam().test();
    ASSERT_TRUE(test);
    const bool available = test();
    EXPECT_FALSE(log.contains(QStringLiteral("not available")));
    EXPECT_TRUE(log.contains(QStringLiteral("[RecordingHardwareAccelerationPolicy::Test]")) ||
                log.contains(QStringLiteral("[encodeClip]")) || available);
    if (!hasRenderNode()) {
        EXPECT_FALSE(available);
    }
    EXPECT_TRUE(temp.left().isEmpty());
}

} // namespace
