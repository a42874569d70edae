// The kit's OpenCV calls reach the library loaded at first use. Two of them fall back quietly
// (the core count to Qt's, the parallel loop to a plain call) when a function is not found, so
// only the log shows a name that does not match the library's.
#include "platform/kits/OpenCvCalls.h"
#include "platform/kits/OnDemandLibrary.h"
#include "support/LogCapture.h"

#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct OpenCvCall
{
    const char* name;
    std::function<bool()> run; // true when the call did its work
};

class OpenCvCallsTest : public ::testing::TestWithParam<OpenCvCall>
{
};

TEST_P(OpenCvCallsTest, FindsItsFunctionInTheLoadedLibrary)
{
    velmo::test::LogCapture log;
    EXPECT_TRUE(GetParam().run());
    EXPECT_TRUE(OnDemandLibrary::isLoaded("VelmoVisionOpenCv"));
    EXPECT_FALSE(log.contains(QStringLiteral("[OnDemandLibrary::resolve]")))
        << qPrintable(log.lines().join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, OpenCvCallsTest,
    ::testing::Values(OpenCvCall{"cpuCount", [] { return OpenCvCalls::cpuCount() >= 1; }},
                      OpenCvCall{"runAsParallelBody",
                                 [] {
                                     int runs = 0;
                                     QThread* thread = nullptr;
                                     OpenCvCalls::runAsParallelBody([&] {
                                         ++runs;
                                         thread = QThread::currentThread();
                                     });
                                     return runs == 1 && thread == QThread::currentThread();
                                 }}),
    [](const ::testing::TestParamInfo<OpenCvCall>& info) { return std::string(info.param.name); });

} // namespace
