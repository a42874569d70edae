// Records a screen area straight into an MP4 with the quick recorder:
//
//   quickrecord --area x,y,w,h --out <scratch folder> --export <file.mp4> --seconds N [--fps N]
//
// Prints "stop_to_mp4_ms=<ms from the stop to the finished file>" and "exported=<0|1>"; the
// recorder's own summary (frames, dropped frames) goes to the log.
#include "recording/QuickScreenRecorder.h"
#include "screenmanager/JuxScreenManager.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption area(QStringLiteral("area"), QStringLiteral("x,y,w,h"), QStringLiteral("area"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("scratch folder"), QStringLiteral("folder"));
    const QCommandLineOption target(QStringLiteral("export"), QStringLiteral("MP4 to write"), QStringLiteral("file"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("length"), QStringLiteral("n"));
    const QCommandLineOption fps(QStringLiteral("fps"), QStringLiteral("frame rate"), QStringLiteral("n"),
                                 QStringLiteral("24"));
    parser.addOptions({area, out, target, seconds, fps});
    parser.process(app);
    const QStringList parts = parser.value(area).split(QLatin1Char(','));
    if (parts.size() != 4 || !parser.isSet(out) || !parser.isSet(target) || !parser.isSet(seconds)) {
        parser.showHelp(2);
    }

    JuxScreenManager::init({});
    QuickScreenRecorder recorder;
    QuickRecordConfig config;
    config.outputDir = parser.value(out);
    config.fps = parser.value(fps).toInt();
    recorder.setConfig(config);
    recorder.setRecordArea(QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()));

    QElapsedTimer stopClock;
    int status = 1;
    QObject::connect(&recorder, &QuickScreenRecorder::exportFinished, [&](bool ok, const QString&) {
        std::printf("stop_to_mp4_ms=%lld\nexported=%d\n", static_cast<long long>(stopClock.elapsed()), ok ? 1 : 0);
        status = ok ? 0 : 1;
        app.quit();
    });
    QObject::connect(&recorder, &QuickScreenRecorder::recordingError, [&](const QString& error) {
        std::fprintf(stderr, "quickrecord: %s\n", qPrintable(error));
        app.exit(1);
    });
    QTimer::singleShot(0, [&] {
        if (!recorder.startRecording()) {
            return;
        }
        QTimer::singleShot(parser.value(seconds).toInt() * 1000, [&] {
            stopClock.start();
            recorder.stopAndExport(parser.value(target));
        });
    });
    const int code = app.exec();
    return code != 0 ? code : status;
}
