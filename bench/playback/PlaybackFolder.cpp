#include "PlaybackFolder.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>

#include <cmath>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

PlaybackFolder& PlaybackFolder::shared()
{
    static PlaybackFolder folder;
    return folder;
}

PlaybackFolder::PlaybackFolder()
{
    QDir root(path());
    root.mkpath(QStringLiteral("Screen"));
    root.mkpath(QStringLiteral("Mouse/cursors"));
    root.mkpath(QStringLiteral("Keyboard"));
    writeScreen();
    writeMouse();
    writeKeyboard();
    writeMeta();
    m_valid = QFile::exists(video());
}

void PlaybackFolder::writeScreen()
{
    // A new picture every tick, as a busy screen gives; the recorder's encoder settings.
    run(QStringLiteral("ffmpeg"), {"-v",
                                   "error",
                                   "-y",
                                   "-f",
                                   "lavfi",
                                   "-i",
                                   QStringLiteral("testsrc2=size=1920x1080:rate=%1").arg(kFps),
                                   "-t",
                                   "60",
                                   "-c:v",
                                   "libx264",
                                   "-preset",
                                   "veryfast",
                                   "-tune",
                                   "zerolatency",
                                   "-crf",
                                   "18",
                                   "-g",
                                   "10",
                                   "-bf",
                                   "0",
                                   "-pix_fmt",
                                   "yuv420p",
                                   "-movflags",
                                   "+frag_keyframe+empty_moov+default_base_moof",
                                   video()});
    QByteArray indexes;
    QDataStream out(&indexes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << qint32(1) << qint32(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        out << qint32(i);
    }
    writeFile(path() + QStringLiteral("/Screen/frame_indexes.dat"), indexes);
}

void PlaybackFolder::writeMouse()
{
    QImage arrow(32, 32, QImage::Format_ARGB32);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPolygon(QPolygonF({{1, 1}, {1, 24}, {7, 18}, {12, 28}, {16, 26}, {11, 17}, {19, 17}}));
    painter.end();
    arrow.save(path() + QStringLiteral("/Mouse/cursors/arrow.png"), "PNG");
    const QJsonObject cursor{{"id", "arrow"},
                             {"image", "arrow.png"},
                             {"hotspot_x", 1},
                             {"hotspot_y", 1},
                             {"device_pixel_ratio", 1}};
    writeFile(path() + QStringLiteral("/Mouse/cursor.json"),
              QJsonDocument(QJsonObject{{"cursors", QJsonArray{cursor}}, {"total_types", 1}}).toJson());

    QJsonArray moves;
    QJsonArray clicks;
    for (int f = 0; f < kFrames; ++f) {
        const int x = 960 + int(700 * std::cos(f / 90.0));
        const int y = 540 + int(400 * std::sin(f / 70.0));
        const qint64 ms = qint64(f) * 1000 / kFps;
        moves.append(QJsonObject{{"frame", f},
                                 {"x", x},
                                 {"y", y},
                                 {"timestamp", double(ms)},
                                 {"cursor", "arrow"},
                                 {"action", "move"}});
        if (f % 60 == 30) {
            // Short and long presses in turn.
            const int held = (f / 60) % 2 ? 24 : 6;
            for (const auto& [action, frame] : {std::pair{"click", f}, std::pair{"release", f + held}}) {
                clicks.append(QJsonObject{{"frame", frame},
                                          {"x", x},
                                          {"y", y},
                                          {"timestamp", double(qint64(frame) * 1000 / kFps)},
                                          {"action", action},
                                          {"button", "left"},
                                          {"cursor", "arrow"}});
            }
        }
        if (f % 90 == 45) {
            clicks.append(QJsonObject{{"frame", f},
                                      {"x", x},
                                      {"y", y},
                                      {"timestamp", double(ms)},
                                      {"action", "wheel"},
                                      {"button", ""},
                                      {"cursor", ""},
                                      {"delta", -1},
                                      {"horizontal", false}});
        }
    }
    writeFile(path() + QStringLiteral("/Mouse/mousemoves-0.json"), QJsonDocument(moves).toJson());
    writeFile(path() + QStringLiteral("/Mouse/mouseclicks-0.json"), QJsonDocument(clicks).toJson());
}

void PlaybackFolder::writeKeyboard()
{
    // The key file: a 32-byte little-endian header, then 12 bytes per key down or up.
    QByteArray entries;
    QDataStream e(&entries, QIODevice::WriteOnly);
    e.setByteOrder(QDataStream::LittleEndian);
    quint32 count = 0;
    for (int f = 5; f + 3 < kFrames; f += 15) {
        for (const bool down : {true, false}) {
            e << qint32(Qt::Key_A + (f / 15) % 26) << quint8(down) << quint8(0) << quint16(0)
              << qint32(down ? f : f + 3);
            ++count;
        }
    }
    QByteArray bytes;
    QDataStream h(&bytes, QIODevice::WriteOnly);
    h.setByteOrder(QDataStream::LittleEndian);
    h.writeRawData("JUXK", 4);
    h << count << quint32(kFps) << quint32(0) << quint32(0) << quint32(0) << qint32(1920) << qint32(1080);
    writeFile(path() + QStringLiteral("/Keyboard/keyboard.keymeta"), bytes + entries);
}

void PlaybackFolder::writeMeta()
{
    const QJsonObject meta{
        {"recordArea", QJsonObject{{"x", 0}, {"y", 0}, {"width", 1920}, {"height", 1080}}},
        {"fps", kFps},
        {"totalFrames", kFrames},
        {"actualRecordedFrames", kFrames},
        {"duration", kFrames * 1000 / kFps},
        {"pixelRatio", 1.0},
        {"devicePixelRatio", 1.0},
        {"tracks", QJsonObject{{"screenTrack", true}, {"mouseTrack", true}, {"keyboardTrack", true}}},
    };
    writeFile(path() + QStringLiteral("/TrackManager.meta"), QJsonDocument(meta).toJson());
}

QString PlaybackFolder::wav()
{
    const QString file = scratch(QStringLiteral("ten-minutes.wav"));
    if (!QFile::exists(file)) {
        // Two tones under pink noise: the stretch has partials and noise to follow.
        run(QStringLiteral("sox"), {"-n", "-r", "48000", "-c", "2", "-b", "16", file, "synth", "600", "sine",
                                    "440", "sine", "660", "synth", "pinknoise", "mix", "gain", "-6"});
    }
    return file;
}
