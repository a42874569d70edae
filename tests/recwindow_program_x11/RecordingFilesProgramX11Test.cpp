// A recording's files, started under the loosest umask, are the user's alone while it records and
// once it has stopped: the folder of the recording 0700, every track and picture in it 0600.
#include "RecordWindowProgram.h"

#include "support/FileModes.h"

#include <QDir>
#include <QDirIterator>

#include <sys/stat.h>

using namespace recprogram;

namespace {

class LooseUmaskRecording : public RecordWindowProgram
{
protected:
    // The program inherits the umask of the process that starts it.
    void SetUp() override
    {
        mPrevious = ::umask(0);
        RecordWindowProgram::SetUp();
    }
    void TearDown() override
    {
        RecordWindowProgram::TearDown();
        ::umask(mPrevious);
    }

    int recordedFiles() const
    {
        int n = 0;
        QDirIterator it(tempDir(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            n += QFileInfo(it.next()).size() > 0 ? 1 : 0;
        }
        return n;
    }

    mode_t mPrevious = 022;
};

} // namespace

TEST_F(LooseUmaskRecording, TheRecordingsFilesAreTheUsersAlone)
{
    ChangingWindow window;
    openFrame();
    clickRecord();
    // The screen track and the others have written something.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recordedFiles() >= 3; }, 20000))
        << qPrintable(velmo.log().right(3000));
    const QList<velmo::test::FileMode> recording = velmo::test::fileModesBelow(tempDir());
    EXPECT_GT(recording.size(), 4);
    EXPECT_EQ(velmo::test::notPrivate(recording), QString());
    const QPoint stop = settledRecordButton();
    ASSERT_FALSE(stop.isNull());
    clickAt(stop);
    ASSERT_TRUE(bandIsTheme(10000)) << qPrintable(velmo.log().right(3000));
    window.stop();
    EXPECT_EQ(velmo::test::notPrivate(velmo::test::fileModesBelow(tempDir())), QString());
}
