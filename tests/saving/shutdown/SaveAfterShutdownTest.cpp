// A shot taken while the program quits: the background pool has shut down, and the save is
// written on the calling thread instead of being dropped without a word.
#include "SavingTestSupport.h"

#include "base/ThreadWorker.h"
#include "saving/PixmapUtils.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SaveAfterShutdown, IsWrittenOnTheCallingThread)
{
    savingtest::SaveSettings::instance().reset();
    savingtest::RecordingNotifications notes;
    ASSERT_TRUE(ThreadWorker::shutdown(1000));
    QTemporaryDir dir;
    const QString automatic =
        AutoSaveImage(savingtest::pattern(12, 10), dir.filePath(QStringLiteral("auto.png")),
                      FileSaveConflict::AddNumericSuffix, {});
    // Written before the call returns: nothing runs later any more.
    EXPECT_EQ(QImage(automatic).size(), QSize(12, 10));
    const QString quick =
        DirectSavePixmap(savingtest::pattern(6, 5), dir.filePath(QStringLiteral("quick.jpg")),
                         FileSaveConflict::AddNumericSuffix, true, {}, 0);
    EXPECT_EQ(QImage(quick).size(), QSize(6, 5));
    ASSERT_EQ(notes.texts.size(), 1);
    EXPECT_TRUE(notes.texts.first().startsWith(QStringLiteral("Saved to")));
}

} // namespace
