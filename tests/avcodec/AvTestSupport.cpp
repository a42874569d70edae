#include "AvTestSupport.h"

#include <QPainter>
#include <QProcess>

#include <cstdlib>

namespace avtest {

QImage patternFrame(int i, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            line[x] = qRgb((x * 4 + i * 23) & 0xff, (y * 4 + i * 41) & 0xff, (i * 67) & 0xff);
        }
    }
    QPainter painter(&image);
    const int block = size.height() / 3;
    painter.fillRect((i * block / 2) % std::max(1, size.width() - block), block, block, block, Qt::white);
    return image;
}

double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull()) {
        return 255.0;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                + std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

QString runTool(const QString& program, const QStringList& args, QString* error, int timeoutMs)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error) {
            *error = QString::fromUtf8(process.readAllStandardError());
        }
        process.kill();
        process.waitForFinished();
        return QString();
    }
    if (error) {
        *error = QString::fromUtf8(process.readAllStandardError());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

VideoProbe probe(const QString& path)
{
    VideoProbe result;
    const QString streams = runTool(QStringLiteral("ffprobe"),
                                    {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", path});
    result.codecs = streams.split('\n', Qt::SkipEmptyParts);
    for (QString& codec : result.codecs) {
        codec = codec.trimmed();
    }
    QString errors;
    const QString video = runTool(QStringLiteral("ffprobe"),
                                  {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                   "stream=width,height,nb_read_frames", "-of", "csv=p=0", path},
                                  &errors);
    result.errors = errors.trimmed();
    const QStringList fields = video.trimmed().split(',');
    if (fields.size() == 3) {
        result.width = fields[0].toInt();
        result.height = fields[1].toInt();
        result.videoFrames = fields[2].toInt();
    }
    const QString colour =
        runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                            "stream=color_range,color_space", "-of", "default=nw=1", path});
    QString range;
    QString matrix;
    for (const QString& line : colour.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("color_range="))) {
            range = line.section('=', 1).trimmed();
        } else if (line.startsWith(QLatin1String("color_space="))) {
            matrix = line.section('=', 1).trimmed();
        }
    }
    result.colour = range + '/' + matrix;
    result.duration = runTool(QStringLiteral("ffprobe"),
                              {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path})
                          .trimmed()
                          .toDouble();
    return result;
}

} // namespace avtest
