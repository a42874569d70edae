#include "RenderFrame.h"

#include "RecordingRenderer.h"

#include <QCommandLineParser>

QString renderUsage()
{
    return QStringLiteral(
        "usage: recordarea render --folder FOLDER --frame N --out FILE.png [--no-progress]");
}

RenderOptions parseRenderOptions(const QStringList& arguments)
{
    RenderOptions options;
    QCommandLineParser parser;
    const QCommandLineOption folder(QStringLiteral("folder"), QString(), QStringLiteral("folder"));
    const QCommandLineOption frame(QStringLiteral("frame"), QString(), QStringLiteral("n"),
                                   QStringLiteral("0"));
    const QCommandLineOption out(QStringLiteral("out"), QString(), QStringLiteral("file"));
    const QCommandLineOption noProgress(QStringLiteral("no-progress"));
    parser.addOptions({folder, frame, out, noProgress});
    parser.addPositionalArgument(QStringLiteral("render"), QString());
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.folder = parser.value(folder);
    options.out = parser.value(out);
    bool ok = false;
    options.frame = parser.value(frame).toInt(&ok);
    options.progress = !parser.isSet(noProgress);
    if (options.folder.isEmpty() || options.out.isEmpty()) {
        options.error = QStringLiteral("render needs --folder and --out");
    } else if (!ok || options.frame < 0) {
        options.error = QStringLiteral("--frame needs a whole number of at least 0");
    }
    return options;
}

QImage renderRecordingFrame(const RenderOptions& options, QString* error)
{
    RecordingRenderer renderer;
    if (!renderer.open(options.folder, options.progress, error)) {
        return {};
    }
    const int frame = qMin(options.frame, renderer.frameCount() - 1);
    // Effects are born on the frames playback passes, so the overlays walk up to the frame.
    for (int f = 0; f < frame; ++f) {
        renderer.seek(f);
    }
    renderer.seek(frame);
    QImage image = renderer.newImage();
    renderer.paint(&image);
    return image;
}
