#include "recording/RecordingScratch.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool fill(const QString& folder)
{
    QDir().mkpath(folder + QStringLiteral("/Screen"));
    QFile file(folder + QStringLiteral("/Screen/screen_record.mp4"));
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

TEST(RecordingScratch, CleanupKeepsClaimedFoldersAndRemovesTheOthers)
{
    const QStringList folders = RecordingScratch::scratchFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_TRUE(folders[0].endsWith(QStringLiteral("/RecordTempFile")));
    EXPECT_TRUE(folders[1].endsWith(QStringLiteral("/QuickRecordTempFile")));
    struct Case
    {
        const char* what;
        QString claim;
        bool recordKept;
        bool quickKept;
    };
    const Case cases[] = {
        {"nothing claimed", QString(), false, false},
        {"the folder", folders[0], true, false},
        {"a folder inside", folders[1] + QStringLiteral("/Screen"), false, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fill(folders[0]) && fill(folders[1]));
        if (!c.claim.isEmpty()) {
            RecordingScratch::claim(c.claim);
        }
        RecordingScratch::cleanupNow();
        EXPECT_EQ(QDir(folders[0]).exists(), c.recordKept) << c.what;
        EXPECT_EQ(QDir(folders[1]).exists(), c.quickKept) << c.what;
        if (!c.claim.isEmpty()) {
            RecordingScratch::release(c.claim);
        }
        RecordingScratch::cleanupNow();
        EXPECT_FALSE(QDir(folders[0]).exists() || QDir(folders[1]).exists()) << c.what;
    }
}

// A discarded recording's window lets go of its folder only as it is destroyed, which may come
// after the clean-up asked at the discard: the folder goes then, and a later claim on the other
// folder keeps that one.
TEST(RecordingScratch, AFolderInUseAtACleanupGoesOnceItIsLetGo)
{
    const QStringList folders = RecordingScratch::scratchFolders();
    ASSERT_TRUE(fill(folders[0]) && fill(folders[1]));
    RecordingScratch::claim(folders[0]);
    RecordingScratch::cleanupNow();
    ASSERT_TRUE(QDir(folders[0]).exists());
    EXPECT_FALSE(QDir(folders[1]).exists());

    ASSERT_TRUE(fill(folders[1]));
    RecordingScratch::claim(folders[1]);
    RecordingScratch::release(folders[0]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QDir(folders[0]).exists(); }, 5000)) << "let go, it goes";
    EXPECT_TRUE(QDir(folders[1]).exists()) << "still claimed";

    RecordingScratch::release(folders[1]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QDir(folders[1]).exists(); }, 5000));
}
