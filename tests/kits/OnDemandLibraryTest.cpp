// The libraries loaded at first use: found beside the program's own, loaded once, and a missing
// one (or function) is a warning and a null, never a crash; given back when released and nothing
// holds them, and loaded again at the next use.
#include "platform/kits/OnDemandLibrary.h"
#include "support/LogCapture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

// What the test below checks, in a process of its own; empty when all holds, else what did not.
std::string keptLibraryPagesLeave()
{
    constexpr const char* kName = "VelmoTestKeptLink";
    const QByteArray kept = "/libcrypto.so.3";
    if (mapped(kept.constData())) {
        return "the process had it before";
    }
    using Version = unsigned long (*)();
    auto version = reinterpret_cast<Version>(OnDemandLibrary::resolve(kName, "velmoTestKeptLinkVersion"));
    if (!version) {
        return "the library did not load";
    }
    const unsigned long first = version();
    const FilePages before = residentPagesOf(kept);
    if (first == 0 || before.fromFile <= 0 || before.written <= 0) {
        return "nothing resident to give back";
    }
    if (!OnDemandLibrary::release(kName) || mapped("/libVelmoTestKeptLink.so")) {
        return "the library did not leave";
    }
    if (!mapped(kept.constData())) {
        return "what it linked left too: the system no longer keeps it";
    }
    const FilePages after = residentPagesOf(kept);
    // Its own pages go (only a writable mapping's may stay: the process could have written to
    // them); what the process wrote (the loader's tables, its data) stays as it was.
    if (after.fromFile >= 64) {
        return QStringLiteral("%1 of %2 kB of its file's pages stay").arg(after.fromFile).arg(before.fromFile).toStdString();
    }
    if (after.written != before.written) {
        return "its written pages changed";
    }
    // Its code is read in again at its next use, and works.
    version = reinterpret_cast<Version>(OnDemandLibrary::resolve(kName, "velmoTestKeptLinkVersion"));
    if (!version || version() != first || residentPagesOf(kept).fromFile <= 0) {
        return "it did not work again after a new load";
    }
    return {};
}

TEST(OnDemandLibraryKept, WhatTheSystemKeepsOfAReleasedLibraryStaysMappedButNotResident)
{
    // In a process of its own: another test of this program may have loaded the kept library.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string failure = keptLibraryPagesLeave();
            std::fprintf(stderr, "%s\n", failure.c_str());
            std::_Exit(failure.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
