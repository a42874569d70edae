// The reader of "frame_indexes.dat": what a good, a rejected and a cut file give.
#include "movie/playback/FrameIndexReader.h"

#include "PlaybackFixture.h"

#include <gtest/gtest.h>

using playscreen::indexFileBytes;

TEST(FrameIndexReader, AcceptsOrRejectsByHeader)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool ok;
        QVector<int> entries;
        QString error;
    };
    const Case cases[] = {
        {"whole file", indexFileBytes({-1, 0, 0, 3}), true, {-1, 0, 0, 3}, {}},
        {"version 2", indexFileBytes({0}, -1, 2), false, {}, "Unsupported frame index file version: 2"},
        {"version -1 shown unsigned", indexFileBytes({0}, -1, -1), false, {},
         "Unsupported frame index file version: 4294967295"},
        {"count 0", indexFileBytes({}, 0), false, {}, "Invalid frame count in file: 0"},
        {"count above a million", indexFileBytes({0}, 1000001), false, {}, "Invalid frame count in file: 1000001"},
        {"a million is allowed", indexFileBytes({7}, 1000000), true, {7}, {}},
        {"short file keeps what it holds", indexFileBytes({4, 5}, 6), true, {4, 5}, {}},
        {"trailing bytes ignored", indexFileBytes({1, 2}, 1), true, {1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameIndexReader::Result result = FrameIndexReader::read(c.bytes);
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.entries, c.entries);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(FrameIndexReader, EveryTruncationGivesTheHeaderTextOrTheEntriesRead)
{
    const QVector<qint32> entries{-1, 0, 2, 2, 5};
    const QByteArray whole = indexFileBytes(entries);
    for (int length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        const FrameIndexReader::Result result = FrameIndexReader::read(whole.left(length));
        if (length < 4) {
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.error.startsWith("Unsupported frame index file version: ")) << result.error.toStdString();
        } else if (length < 8) {
            EXPECT_FALSE(result.ok);
            EXPECT_TRUE(result.error.startsWith("Invalid frame count in file: ")) << result.error.toStdString();
        } else {
            ASSERT_TRUE(result.ok);
            // Only whole entries, never a zero for a missing one.
            EXPECT_EQ(result.entries, QVector<int>(entries.mid(0, (length - 8) / 4)));
            EXPECT_EQ(result.declaredCount, entries.size());
        }
    }
}
