// The libraries loaded at first use: found beside the program's own, loaded once, and a missing
// one (or function) is a warning and a null, never a crash.
#include "platform/kits/OnDemandLibrary.h"
#include "support/LogCapture.h"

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

} // namespace
