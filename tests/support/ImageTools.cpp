#include "support/ImageTools.h"

#include "support/ChildProcess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace velmo::test {

QList<PngChunk> pngChunks(const QByteArray& png)
{
    QList<PngChunk> chunks;
    int pos = 8;
    while (pos + 12 <= png.size()) {
        const auto* p = reinterpret_cast<const uchar*>(png.constData()) + pos;
        const quint32 length = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
        if (length > quint32(png.size() - pos - 12)) {
            break;
        }
        chunks.append({png.mid(pos + 4, 4), png.mid(pos + 8, int(length)), pos});
        pos += int(length) + 12;
    }
    return chunks;
}

QList<QByteArray> pngChunkTypes(const QByteArray& png)
{
    QList<QByteArray> types;
    for (const PngChunk& chunk : pngChunks(png)) {
        types << chunk.type;
    }
    return types;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool pngcheckPasses(const QString& path, QString* report)
{
    const ChildResult r = runChild(QStringLiteral("pngcheck"), {QStringLiteral("-v"), path});
    if (report) {
        *report = r.out + r.err;
    }
    return r.exitCode == 0 && r.out.contains(QLatin1String("No errors detected"));
}

QJsonObject exiftoolTags(const QString& path)
{
    const ChildResult r = runChild(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-n"),
                                                                QStringLiteral("-EXIF:all"), path});
    return QJsonDocument::fromJson(r.out.toUtf8()).array().at(0).toObject();
}

QHash<QString, QJsonObject> exiftoolTags(const QStringList& paths)
{
    const ChildResult r = runChild(QStringLiteral("exiftool"),
                                   QStringList{QStringLiteral("-j"), QStringLiteral("-n"), QStringLiteral("-EXIF:all")} + paths);
    QHash<QString, QJsonObject> tags;
    for (const QJsonValue& file : QJsonDocument::fromJson(r.out.toUtf8()).array()) {
        const QJsonObject object = file.toObject();
        tags.insert(object.value(QStringLiteral("SourceFile")).toString(), object);
    }
    return tags;
}

QImage noiseImage(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            row[x] = 0xff000000u | (random.generate() & 0xffffffu);
        }
    }
    return image;
}

} // namespace velmo::test
