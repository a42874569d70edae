// The libraries loaded at first use: found beside the program's own, loaded once, and a missing
// one (or function) is a warning and a null, never a crash; given back when released and nothing
// holds them, and loaded again at the next use.
#include "platform/kits/OnDemandLibrary.h"
#include "support/LogCapture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(OnDemandLibrary, ALibraryBesideTheProgramsIsLoadedOnce)
{
    void* first = OnDemandLibrary::resolve("VelmoOcrTesseract", "velmoTesseractRecognize");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(OnDemandLibrary::isLoaded("VelmoOcrTesseract"));
    EXPECT_EQ(OnDemandLibrary::resolve("VelmoOcrTesseract", "velmoTesseractRecognize"), first);
}

TEST(OnDemandLibrary, AMissingLibraryOrFunctionIsAWarningAndNull)
{
    velmo::test::LogCapture log;
    EXPECT_EQ(OnDemandLibrary::resolve("VelmoNoSuchLibrary", "anything"), nullptr);
    EXPECT_FALSE(OnDemandLibrary::isLoaded("VelmoNoSuchLibrary"));
    EXPECT_EQ(OnDemandLibrary::resolve("VelmoOcrTesseract", "noSuchFunction"), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("[OnDemandLibrary::resolve] cannot load VelmoNoSuchLibrary")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("[OnDemandLibrary::resolve] VelmoOcrTesseract has no noSuchFunction")));
    // The program's folder is not written to the log.
    EXPECT_FALSE(log.contains(QStringLiteral("/libVelmoNoSuchLibrary.so")));
}

bool mapped(const char* file)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
}

TEST(OnDemandLibrary, AReleasedLibraryLeavesTheProcessUnlessHeldAndComesBackAtItsNextUse)
{
    constexpr const char* kName = "VelmoBarcodeZXing";
    constexpr const char* kFile = "/libVelmoBarcodeZXing.so";
    EXPECT_FALSE(OnDemandLibrary::release("VelmoNoSuchLibrary"));
    ASSERT_NE(OnDemandLibrary::resolve(kName, "velmoReadBarcodes"), nullptr);
    {
        const OnDemandLibrary::Hold hold(kName);
        EXPECT_FALSE(OnDemandLibrary::release(kName)) << "a held library stays";
        EXPECT_TRUE(OnDemandLibrary::isLoaded(kName));
        EXPECT_TRUE(mapped(kFile));
    }
    EXPECT_TRUE(OnDemandLibrary::release(kName));
    EXPECT_FALSE(OnDemandLibrary::isLoaded(kName));
    EXPECT_FALSE(mapped(kFile));
    EXPECT_FALSE(OnDemandLibrary::release(kName)) << "released twice";

    EXPECT_NE(OnDemandLibrary::resolve(kName, "velmoReadBarcodes"), nullptr);
    EXPECT_TRUE(mapped(kFile));
}


// Resident kilobytes of the mappings of a file whose path ends with `file`: those that are the
// file's own pages (read in from it), or those the process wrote (the loader's tables, data).
struct FilePages
{
    qint64 fromFile = 0;
    qint64 written = 0;
};

FilePages residentPagesOf(const QByteArray& file)
{
    FilePages pages;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) {
        return {-1, -1};
    }
    bool counting = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (!fields.first().endsWith(':')) {
            counting = fields.size() >= 6 && fields.value(5).endsWith(file);
        } else if (counting && fields.first() == "Rss:") {
            pages.fromFile += fields.value(1).toLongLong();
        } else if (counting && fields.first() == "Anonymous:") {
            pages.fromFile -= fields.value(1).toLongLong();
            pages.written += fields.value(1).toLongLong();
        }
    }
    return pages;
}

TEST(OnDemandLibraryKept, WhatTheSystemKeepsOfAReleasedLibraryStaysMappedButNotResident)
{
    constexpr const char* kName = "VelmoTestKeptLink";
    const QByteArray kept = "/libcrypto.so.3";
    ASSERT_FALSE(mapped(kept.constData())) << "the test's process had it before";
    using Version = unsigned long (*)();
    auto version = reinterpret_cast<Version>(OnDemandLibrary::resolve(kName, "velmoTestKeptLinkVersion"));
    ASSERT_NE(version, nullptr);
    const unsigned long first = version();
    EXPECT_GT(first, 0UL);
    const FilePages before = residentPagesOf(kept);
    EXPECT_GT(before.fromFile, 0);
    EXPECT_GT(before.written, 0);

    EXPECT_TRUE(OnDemandLibrary::release(kName));
    EXPECT_FALSE(mapped("/libVelmoTestKeptLink.so"));
    EXPECT_TRUE(mapped(kept.constData())) << "the system keeps it";
    const FilePages after = residentPagesOf(kept);
    // Its own pages go (only a writable mapping's may stay: the process could have written to
    // them); what the process wrote (the loader's tables, its data) stays as it was.
    EXPECT_LT(after.fromFile, 64) << "of " << before.fromFile << " kB";
    EXPECT_EQ(after.written, before.written);

    // Its code is read in again at its next use, and works.
    version = reinterpret_cast<Version>(OnDemandLibrary::resolve(kName, "velmoTestKeptLinkVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version(), first);
    EXPECT_GT(residentPagesOf(kept).fromFile, 0);
}

} // namespace
