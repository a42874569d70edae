#include "RenderFrame.h"

#include "movie/playback/JuxPlaybackCountdownTrack.h"
#include "movie/playback/JuxPlaybackKeyboardTrack.h"
#include "movie/playback/JuxPlaybackMouseTrack.h"
#include "movie/playback/JuxPlaybackScreenTrack.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// What playback reads of "TrackManager.meta", with its defaults.
struct RecordingMeta
{
    QRect area;
    int fps = 25;
    int frameCount = 0;
    double pixelRatio = 1.0;
    double devicePixelRatio = 1.0;
    qint64 durationMs = 0;
    bool screen = true;
    bool mouse = true;
    bool keyboard = false;
};

bool readMeta(const QString& folder, RecordingMeta* meta)
{
    QFile file(folder + QStringLiteral("/TrackManager.meta"));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject area = o.value(QLatin1String("recordArea")).toObject();
    meta->area =
        QRect(area.value(QLatin1String("x")).toInt(), area.value(QLatin1String("y")).toInt(),
              area.value(QLatin1String("width")).toInt(), area.value(QLatin1String("height")).toInt());
    const int fps = o.value(QLatin1String("fps")).toInt(25);
    meta->fps = fps > 0 && fps <= 240 ? fps : 25;
    meta->frameCount = qMax(o.value(QLatin1String("actualRecordedFrames")).toInt(),
                            o.value(QLatin1String("totalFrames")).toInt());
    const auto ratio = [&](const char* key) {
        const double r = o.value(QLatin1String(key)).toDouble(1.0);
        return r > 0 && r <= 16 ? r : 1.0;
    };
    meta->pixelRatio = ratio("pixelRatio");
    meta->devicePixelRatio = ratio("devicePixelRatio");
    meta->durationMs = qint64(o.value(QLatin1String("duration")).toDouble(0));
    const QJsonObject tracks = o.value(QLatin1String("tracks")).toObject();
    meta->screen = tracks.value(QLatin1String("screenTrack")).toBool(true);
    meta->mouse = tracks.value(QLatin1String("mouseTrack")).toBool(true);
    meta->keyboard = tracks.value(QLatin1String("keyboardTrack")).toBool(false);
    return meta->area.width() > 0 && meta->area.height() > 0 && meta->area.width() <= 16384 &&
           meta->area.height() <= 16384;
}

} // namespace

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
    RecordingMeta meta;
    if (!readMeta(options.folder, &meta)) {
        *error = QStringLiteral("the folder has no readable TrackManager.meta with a record area");
        return {};
    }
    const QString folder = options.folder;
    // Set up as playback does: screen, mouse, progress and keys, painted in that order.
    std::unique_ptr<JuxPlaybackScreenTrack> screen;
    QVector<int> mapping;
    int frameCount = 1;
    if (meta.screen) {
        screen = std::make_unique<JuxPlaybackScreenTrack>(meta.devicePixelRatio,
                                                          folder + QStringLiteral("/Screen"), true);
        if (!screen->errorText().isEmpty()) {
            *error = screen->errorText();
            return {};
        }
        const qint64 byDuration = meta.durationMs < 1 ? 0 : std::llround(meta.fps * meta.durationMs / 1000.0);
        screen->setImageMode(true);
        screen->extendFrameMapping(int(qMin<qint64>(qMax<qint64>(meta.frameCount, byDuration), 10000000)));
        mapping = screen->frameIndexes();
        frameCount = qMax(1, screen->logicFrameCount());
    }
    std::unique_ptr<JuxPlaybackMouseTrack> mouse;
    const QString mouseFolder = folder + QStringLiteral("/Mouse");
    if (meta.mouse && QFile::exists(mouseFolder + QStringLiteral("/mousemoves-0.json")) &&
        QFile::exists(mouseFolder + QStringLiteral("/cursor.json"))) {
        mouse = std::make_unique<JuxPlaybackMouseTrack>(mouseFolder);
        if (mouse->errorText().isEmpty()) {
            mouse->setPixelRatio(meta.pixelRatio);
            mouse->setFrameMapping(mapping);
            mouse->setFrameRate(meta.fps);
            // The effect kinds the playback window starts with.
            mouse->setClickEffectType(1);
            mouse->setWheelEffectType(1);
        } else {
            mouse.reset();
        }
    }
    JuxPlaybackCountdownTrack progress(folder);
    progress.setEnabled(options.progress);
    progress.setPixelRatio(meta.pixelRatio);
    progress.setTotalFrames(frameCount);
    progress.setFrameRate(meta.fps);
    progress.setArea(meta.area);
    std::unique_ptr<JuxPlaybackKeyboardTrack> keys;
    const QString keyFolder = folder + QStringLiteral("/Keyboard");
    if (meta.keyboard && QFile::exists(keyFolder + QStringLiteral("/keyboard.keymeta"))) {
        keys = std::make_unique<JuxPlaybackKeyboardTrack>(keyFolder, frameCount, meta.pixelRatio);
        if (!keys->errorText().isEmpty()) {
            keys.reset();
        }
    }

    const int frame = qMin(options.frame, frameCount - 1);
    // Effects are born on the frames playback passes, so the overlays walk up to the frame.
    for (int f = 0; f < frame; ++f) {
        if (mouse) {
            mouse->seekToFrame(f);
        }
        if (keys) {
            keys->seekToFrame(f);
        }
    }
    std::vector<JuxPlaybackTrack*> tracks;
    for (JuxPlaybackTrack* t :
         {static_cast<JuxPlaybackTrack*>(screen.get()), static_cast<JuxPlaybackTrack*>(mouse.get()),
          static_cast<JuxPlaybackTrack*>(&progress), static_cast<JuxPlaybackTrack*>(keys.get())}) {
        if (t) {
            t->seekToFrame(frame);
            tracks.push_back(t);
        }
    }
    QImage image(meta.area.size() * meta.devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(meta.devicePixelRatio);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (JuxPlaybackTrack* t : tracks) {
        if (t->isPaintEnabled()) {
            t->paint(&painter);
        }
    }
    painter.end();
    return image;
}
