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

} // namespace
