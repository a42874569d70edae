// Records an area of the screen for a given time into a recording folder, to look at the files
// before any recording window exists; "render" paints one frame of such a folder as playback does,
// "export" writes it as MP4, GIF, APNG or WebP through the export dialog.
#include "ExportRecording.h"
#include "RecordOptions.h"
#include "RenderFrame.h"

#include "keymouse/JuxKeyMouseHook.h"
#include "movie/record/JuxRecordMouseTrack.h"
#include "movie/record/JuxRecordTrackManager.h"
#include "screenmanager/JuxScreenManager.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <iostream>

namespace {

int renderMain(const QStringList& arguments)
{
    const RenderOptions options = parseRenderOptions(arguments);
    if (!options.error.isEmpty()) {
        std::cerr << options.error.toStdString() << '\n' << renderUsage().toStdString() << std::endl;
        return 2;
    }
    QString error;
    const QImage image = renderRecordingFrame(options, &error);
    if (image.isNull()) {
        std::cerr << error.toStdString() << std::endl;
        return 1;
    }
    if (!image.save(options.out, "PNG")) {
        std::cerr << "cannot write the PNG file" << std::endl;
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The hooks, the cursor and the screen grab need the display's connection.
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("render")) {
        return renderMain(app.arguments());
    }
    if (app.arguments().value(1) == QLatin1String("export")) {
        return exportMain(app.arguments());
    }
    const RecordOptions options = parseRecordOptions(app.arguments());
    if (!options.error.isEmpty()) {
        std::cerr << options.error.toStdString() << '\n' << recordUsage().toStdString() << std::endl;
        return 2;
    }

    // As the program does at its start: without it the screen manager falls back to Qt grabs,
    // which cannot tell a still screen from a changed one.
    JuxScreenManager::init({});
    JuxRecordTrackManager manager(options.area, options.config, nullptr);
    if (JuxRecordMouseTrack* mouse = manager.mouseTrack()) {
        mouse->setRecordMouseActions(true);
    }
    QElapsedTimer sinceStart;
    sinceStart.start();
    manager.startRecording();
    // The tracks install their hooks from their own threads; a script acting on "recording"
    // must not type before they listen.
    int hooks = 0;
    if (options.config.keyboard) {
        hooks |= JuxKeyMouseHook::Keyboard;
    }
    if (options.config.mouse) {
        hooks |= JuxKeyMouseHook::MouseButtons;
    }
    const QDeadlineTimer deadline(10000);
    while ((JuxKeyMouseHook::installedHookTypes() & hooks) != hooks && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    if ((JuxKeyMouseHook::installedHookTypes() & hooks) != hooks) {
        std::cerr << "the input hooks did not start; keys and clicks may be missing" << std::endl;
    }
    std::cout << "recording" << std::endl;
    // Precise: a coarse timer of five seconds may fire up to 5 % early.
    QTimer::singleShot(int(qMax<qint64>(0, options.seconds * 1000 - sinceStart.elapsed())), Qt::PreciseTimer,
                       &app, [&] {
                           manager.stopRecording();
                           manager.releaseTracks();
                           app.quit();
                       });
    const int rc = app.exec();
    std::cout << "stopped" << std::endl;
    return rc;
}
