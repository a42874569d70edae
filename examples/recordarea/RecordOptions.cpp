#include "RecordOptions.h"

#include <QCommandLineParser>

namespace {

bool parseArea(const QString& text, QRect& area)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) {
        return false;
    }
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) {
            return false;
        }
    }
    area = QRect(v[0], v[1], v[2], v[3]);
    return v[2] > 0 && v[3] > 0;
}

bool applyTracks(const QString& text, TrackManagerConfig& config)
{
    config.screen = config.mouse = config.keyboard = config.systemAudio = config.microphone = false;
    for (const QString& name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = name.trimmed();
        if (t == QLatin1String("screen")) {
            config.screen = true;
        } else if (t == QLatin1String("mouse")) {
            config.mouse = true;
        } else if (t == QLatin1String("keyboard")) {
            config.keyboard = true;
        } else if (t == QLatin1String("system")) {
            config.systemAudio = true;
        } else if (t == QLatin1String("mic")) {
            config.microphone = true;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

QString recordUsage()
{
    return QStringLiteral("usage: recordarea --area x,y,width,height --out FOLDER [--seconds N] [--fps N]\n"
                          "                  [--tracks screen,mouse,keyboard,system,mic] [--hardware]");
}

RecordOptions parseRecordOptions(const QStringList& arguments)
{
    RecordOptions options;
    QCommandLineParser parser;
    const QCommandLineOption area(QStringLiteral("area"), QString(), QStringLiteral("x,y,width,height"));
    const QCommandLineOption out(QStringLiteral("out"), QString(), QStringLiteral("folder"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QString(), QStringLiteral("n"),
                                     QStringLiteral("5"));
    const QCommandLineOption fps(QStringLiteral("fps"), QString(), QStringLiteral("n"), QStringLiteral("25"));
    const QCommandLineOption tracks(QStringLiteral("tracks"), QString(), QStringLiteral("list"),
                                    QStringLiteral("screen,mouse,keyboard"));
    const QCommandLineOption hardware(QStringLiteral("hardware"));
    parser.addOptions({area, out, seconds, fps, tracks, hardware});
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    if (!parseArea(parser.value(area), options.area)) {
        options.error = QStringLiteral("--area needs x,y,width,height with a positive size");
        return options;
    }
    options.config.dataDirectory = parser.value(out);
    if (options.config.dataDirectory.isEmpty()) {
        options.error = QStringLiteral("--out needs a folder");
        return options;
    }
    bool ok = false;
    options.seconds = parser.value(seconds).toInt(&ok);
    if (!ok || options.seconds < 1) {
        options.error = QStringLiteral("--seconds needs a whole number of at least 1");
        return options;
    }
    options.config.fps = parser.value(fps).toInt(&ok);
    if (!ok) {
        options.error = QStringLiteral("--fps needs a whole number");
        return options;
    }
    if (!applyTracks(parser.value(tracks), options.config)) {
        options.error = QStringLiteral("--tracks takes screen, mouse, keyboard, system and mic");
        return options;
    }
    options.config.hardwareAcceleration = parser.isSet(hardware);
    return options;
}
