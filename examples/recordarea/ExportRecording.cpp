#include "ExportRecording.h"

#include "movie/export/JuxPlaybackExportDialog.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <iostream>

namespace {

QString exportUsage()
{
    return QStringLiteral("usage: recordarea export --folder FOLDER --out FILE [--format mp4|gif|apng|webp] "
                          "[--fps N] [--speed S] [--from MS --to MS] [--hardware] [--shot-dir DIR] [--dark]");
}

// The dialog with a margin around its frame, as the screen shows it.
void saveShot(QWidget* dialog, const QString& path)
{
    const QRect area = dialog->frameGeometry().adjusted(-16, -16, 16, 16);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(path);
}

// Saves the progress page once it passed 40 % and the completion page, then presses "Complete".
void watchForShots(QTimer* timer, const QString& folder)
{
    QObject::connect(timer, &QTimer::timeout, [timer, folder] {
        auto* dialog = qobject_cast<JuxPlaybackExportDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QString page = dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))
                                 ->currentWidget()
                                 ->objectName();
        const int progress = dialog->findChild<QProgressBar*>(QStringLiteral("progressBar"))->value();
        if (page == QLatin1String("pageExporting") && progress >= 40 &&
            !timer->property("progressShot").toBool()) {
            timer->setProperty("progressShot", true);
            saveShot(dialog, folder + QStringLiteral("/export-progress.png"));
        } else if (page == QLatin1String("pageComplete")) {
            timer->stop();
            QTimer::singleShot(500, dialog, [dialog, folder] {
                saveShot(dialog, folder + QStringLiteral("/export-complete.png"));
                dialog->findChild<QPushButton*>(QStringLiteral("btnComplete"))->click();
            });
        }
    });
    timer->start(5);
}

} // namespace

int exportMain(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption folder(QStringLiteral("folder"), QString(), QStringLiteral("folder"));
    const QCommandLineOption out(QStringLiteral("out"), QString(), QStringLiteral("file"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("name"),
                                    QStringLiteral("mp4"));
    const QCommandLineOption fps(QStringLiteral("fps"), QString(), QStringLiteral("n"), QStringLiteral("25"));
    const QCommandLineOption speed(QStringLiteral("speed"), QString(), QStringLiteral("s"),
                                   QStringLiteral("1"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("ms"),
                                  QStringLiteral("-1"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("ms"), QStringLiteral("-1"));
    const QCommandLineOption hardware(QStringLiteral("hardware"));
    const QCommandLineOption shotDir(QStringLiteral("shot-dir"), QString(), QStringLiteral("dir"));
    const QCommandLineOption dark(QStringLiteral("dark"));
    parser.addOptions({folder, out, format, fps, speed, from, to, hardware, shotDir, dark});
    parser.addPositionalArgument(QStringLiteral("export"), QString());
    if (!parser.parse(arguments) || parser.value(folder).isEmpty() || parser.value(out).isEmpty()) {
        std::cerr << parser.errorText().toStdString() << '\n' << exportUsage().toStdString() << std::endl;
        return 2;
    }
    JuxStyleTheme::instance()->setThemeMode(parser.isSet(dark) ? JuxStyleTheme::Dark : JuxStyleTheme::Light);
    JuxPlaybackTrackManager manager(parser.value(folder), true);
    PlaybackExportParams params;
    params.playbackManager = &manager;
    params.format = QStringList{"mp4", "gif", "apng", "webp"}.indexOf(parser.value(format));
    if (params.format < 0) {
        std::cerr << exportUsage().toStdString() << std::endl;
        return 2;
    }
    params.outputPath = QDir::current().absoluteFilePath(parser.value(out));
    params.fps = parser.value(fps).toInt();
    params.speed = parser.value(speed).toDouble();
    params.rangeStartMs = parser.value(from).toInt();
    params.rangeEndMs = parser.value(to).toInt();
    params.useHardwareEncoder = parser.isSet(hardware);
    QTimer shots;
    if (parser.isSet(shotDir)) {
        params.offerExitOptions = true;
        watchForShots(&shots, parser.value(shotDir));
    }
    const int result = runPlaybackExport(params, nullptr);
    return (result & 1) ? 0 : 1;
}
