#include "AnimationFiles.h"

#include "AvTestSupport.h"
#include "platform/media/animation/juxGifEncoder.h"
#include "platform/media/animation/pngEncoder.h"
#include "platform/media/animation/webpEncoder.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

namespace animtest {

std::unique_ptr<JuxAnimationEncoder> makeEncoder(JuxAnimationEncoder::Format format, QSize size,
                                                 const QString& path, int fps, int quality)
{
    switch (format) {
    case JuxAnimationEncoder::Format::Gif:
        return std::make_unique<juxGifEncoder>(size, path, fps, quality, QString());
    case JuxAnimationEncoder::Format::Apng:
        return std::make_unique<pngEncoder>(size, path, fps, quality, QString());
    case JuxAnimationEncoder::Format::WebP:
        return std::make_unique<webpEncoder>(size, path, fps, quality, QString());
    }
    return nullptr;
}

const char* suffix(JuxAnimationEncoder::Format format)
{
    switch (format) {
    case JuxAnimationEncoder::Format::Gif:
        return "gif";
    case JuxAnimationEncoder::Format::Apng:
        return "apng";
    case JuxAnimationEncoder::Format::WebP:
        return "webp";
    }
    return "";
}

QImage twoColours(QSize size, QColor left, QColor right)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), left);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), right);
    return image;
}

namespace {

QSize probeSize(const QString& path)
{
    const QStringList wh =
        avtest::runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                    "stream=width,height", "-of", "csv=p=0", path})
            .trimmed()
            .split(QLatin1Char(','));
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

// Every picture as ffmpeg shows it, one after the other, without repeating or dropping any.
QList<QImage> decodeWithFfmpeg(const QString& path, QSize size, QString* errors)
{
    QList<QImage> pictures;
    if (size.isEmpty()) {
        return pictures;
    }
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("frames.rgb"));
    avtest::runTool(
        QStringLiteral("ffmpeg"),
        {"-v", "error", "-i", path, "-fps_mode", "passthrough", "-f", "rawvideo", "-pix_fmt", "rgb24", raw},
        errors);
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly)) {
        return pictures;
    }
    const QByteArray bytes = file.readAll();
    const int frameBytes = size.width() * size.height() * 3;
    for (int at = 0; at + frameBytes <= bytes.size(); at += frameBytes) {
        QImage picture(reinterpret_cast<const uchar*>(bytes.constData() + at), size.width(), size.height(),
                       size.width() * 3, QImage::Format_RGB888);
        pictures << picture.copy();
    }
    return pictures;
}

// The loop count as the file states it: GIF's NETSCAPE2.0 block (0 for ever), APNG's acTL
// (number of frames, number of plays); pngcheck checks the PNG chunks and their CRCs.
int loopsStated(const QString& path, QString* errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray bytes = file.readAll();
    const auto word = [&](int at, int size) {
        quint32 value = 0;
        for (int i = 0; i < size; ++i) {
            value = value << 8 | quint8(bytes.at(at + i));
        }
        return value;
    };
    const int netscape = bytes.indexOf("NETSCAPE2.0");
    if (netscape >= 0 && netscape + 15 <= bytes.size()) {
        return int(quint8(bytes.at(netscape + 13)) | quint8(bytes.at(netscape + 14)) << 8);
    }
    const int actl = bytes.indexOf("acTL");
    if (actl >= 0 && actl + 12 <= bytes.size()) {
        QProcess pngcheck;
        pngcheck.start(QStringLiteral("pngcheck"), {QStringLiteral("-q"), path});
        if (!pngcheck.waitForFinished(30000) || pngcheck.exitCode() != 0) {
            *errors += QStringLiteral("pngcheck: ") + QString::fromUtf8(pngcheck.readAll());
        }
        return int(word(actl + 8, 4));
    }
    return -1;
}

Animation readWithFfmpeg(const QString& path)
{
    Animation animation;
    animation.loops = loopsStated(path, &animation.errors);
    const avtest::VideoProbe probe = avtest::probe(path);
    animation.codec = probe.codecs.value(0);
    animation.frames = probe.videoFrames;
    animation.errors += probe.errors;
    animation.frameRate =
        avtest::runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                    "stream=r_frame_rate", "-of", "csv=p=0", path})
            .trimmed();
    const QString packets =
        avtest::runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                    "packet=duration_time", "-of", "csv=p=0", path});
    for (const QString& line : packets.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        animation.durationsMs << qRound(line.trimmed().toDouble() * 1000);
    }
    QString errors;
    animation.pictures = decodeWithFfmpeg(path, probeSize(path), &errors);
    animation.errors += errors.trimmed();
    return animation;
}

Animation readWithWebpTools(const QString& path)
{
    Animation animation;
    QString errors;
    const QString info = avtest::runTool(QStringLiteral("webpmux"), {"-info", path}, &errors);
    animation.errors = errors.trimmed();
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("Number of frames: (\\d+)")).match(info);
    if (!count.hasMatch()) {
        // One picture makes a still WebP file.
        if (info.contains(QStringLiteral("Canvas size"))) {
            animation.codec = QStringLiteral("webp");
            animation.frames = 1;
        }
        return animation;
    }
    animation.codec = QStringLiteral("webp");
    animation.frames = count.captured(1).toInt();
    const QRegularExpressionMatch loops =
        QRegularExpression(QStringLiteral("Loop Count\\s*:\\s*(\\d+)")).match(info);
    animation.loops = loops.hasMatch() ? loops.captured(1).toInt() : -1;
    // "  1:  64  48  no  0  0  40  none  no  1234  lossy": number, width, height, alpha, x, y, duration.
    const QRegularExpression row(
        QStringLiteral("^\\s*(\\d+):\\s+(\\d+)\\s+(\\d+)\\s+\\w+\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)"),
        QRegularExpression::MultilineOption);
    QTemporaryDir dir;
    QImage canvas;
    for (auto it = row.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        animation.durationsMs << m.captured(6).toInt();
        const QString frame = dir.filePath(QStringLiteral("frame%1.webp").arg(m.captured(1)));
        const QString png = dir.filePath(QStringLiteral("frame%1.png").arg(m.captured(1)));
        avtest::runTool(QStringLiteral("webpmux"), {"-get", "frame", m.captured(1), path, "-o", frame});
        avtest::runTool(QStringLiteral("dwebp"), {frame, "-o", png});
        const QImage part(png);
        if (canvas.isNull()) {
            canvas = QImage(part.size(), QImage::Format_RGB888);
            canvas.fill(Qt::black);
        }
        // Pictures of an animation may cover only what changed, at their offset.
        QPainter painter(&canvas);
        painter.drawImage(m.captured(4).toInt(), m.captured(5).toInt(), part);
        painter.end();
        animation.pictures << canvas.copy();
    }
    return animation;
}

} // namespace

Animation readAnimation(JuxAnimationEncoder::Format format, const QString& path)
{
    return format == JuxAnimationEncoder::Format::WebP ? readWithWebpTools(path) : readWithFfmpeg(path);
}

bool near(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace animtest
