#include "download/DownloadSidecar.h"

#include <gtest/gtest.h>

// A sidecar is anybody's file: sizes and the URL index it states are used only when they are
// in range; anything else reads as unknown instead of as a wrapped or undefined number.
TEST(DownloadSidecar, ReadsSizesAndIndexOnlyInRange)
{
    struct Case
    {
        const char* json;
        qint64 totalBytes;
        qint64 downloadedBytes;
        int currentUrlIndex;
    };
    const Case cases[] = {
        {R"({"urlList":["a","b"],"currentUrlIndex":1,"totalBytes":73400320,"downloadedBytes":1024})", 73400320,
         1024, 1},
        {R"({"urlList":["a"],"currentUrlIndex":1,"totalBytes":1e300,"downloadedBytes":-5})", -1, 0, -1},
        {R"({"urlList":"a","currentUrlIndex":0,"totalBytes":-7,"downloadedBytes":2.5})", -1, 0, -1},
        {R"({"totalBytes":"12","downloadedBytes":1e20})", -1, 0, -1},
        {R"({"totalBytes":0,"downloadedBytes":9007199254740992,"currentUrlIndex":-4})", 0, 9007199254740992LL, -1},
    };
    for (const Case& c : cases) {
        DownloadSidecar read;
        ASSERT_TRUE(DownloadSidecar::fromJson(QByteArray(c.json), &read)) << c.json;
        EXPECT_EQ(read.totalBytes, c.totalBytes) << c.json;
        EXPECT_EQ(read.downloadedBytes, c.downloadedBytes) << c.json;
        EXPECT_EQ(read.currentUrlIndex, c.currentUrlIndex) << c.json;
    }
}

TEST(DownloadSidecar, RefusesAnythingButAnObjectAndRoundTrips)
{
    DownloadSidecar read;
    for (const char* json : {"", "[1]", "{\"taskName\":", "\"text\"", "null"}) {
        EXPECT_FALSE(DownloadSidecar::fromJson(QByteArray(json), &read)) << json;
    }
    DownloadSidecar written;
    written.taskName = QStringLiteral("update");
    written.targetPath = QStringLiteral("/tmp/a b/Velmo.AppImage");
    written.expectedMd5 = QStringLiteral("9e107d9d372bb6826bd81d3542a419d6");
    written.urlList = QStringList{QStringLiteral("http://127.0.0.1/a"), QStringLiteral("http://127.0.0.1/b")};
    written.currentUrl = written.urlList.at(1);
    written.currentUrlIndex = 1;
    written.downloadedBytes = 5;
    written.totalBytes = 10;
    written.etag = QStringLiteral("\"e\"");
    ASSERT_TRUE(DownloadSidecar::fromJson(written.toJson(), &read));
    EXPECT_EQ(read, written);
}
