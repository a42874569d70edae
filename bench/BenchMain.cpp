// Shared main of the benchmarks: an offscreen Qt application unless a display is asked for. Like
// the tests, a run keeps what it writes (settings, pins, history, the home's folders) in a
// temporary folder that goes with it: the program's data folder beside the executable, where a
// user's own pins live, is never touched.
#include "support/TestEnvironment.h"
#include "utils/FileUtils.h"

#include <QApplication>
#include <QtPlugin>
#include <benchmark/benchmark.h>

// The program's image formats (AVIF), as the program itself imports them.
Q_IMPORT_PLUGIN(JuxImageFormatsPlugin)

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    velmo::test::TestEnvironment::isolateHome();
    setAppRootFolder(velmo::test::TestEnvironment::home() + QStringLiteral("/velmo-data"));
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
