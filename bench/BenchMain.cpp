// Shared main of the benchmarks: an offscreen Qt application unless a display is asked for.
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
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
