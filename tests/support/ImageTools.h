#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmo::test {

struct PngChunk
{
    QByteArray type;
    QByteArray data;
    int offset = 0;
};

// The chunks of a PNG file in order; stops at the first chunk that does not fit.
QList<PngChunk> pngChunks(const QByteArray& png);
QList<QByteArray> pngChunkTypes(const QByteArray& png);

// Writes bytes to a file; false when it could not.
bool writeBytes(const QString& path, const QByteArray& bytes);

// `pngcheck -v` on a file: true when it reports no error; its output goes to `*report`.
bool pngcheckPasses(const QString& path, QString* report = nullptr);

// The EXIF tags that exiftool reads from a file, by tag name, values unformatted (-n).
QJsonObject exiftoolTags(const QString& path);
// The same for several files in one exiftool run (it starts slowly), by path as given.
QHash<QString, QJsonObject> exiftoolTags(const QStringList& paths);

// Seeded random opaque pixels: nothing for an encoder to gain, so encoding them takes a while.
QImage noiseImage(QSize size, quint32 seed = 54);

} // namespace velmo::test
