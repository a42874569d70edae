#include "ocr/OcrSpeechFiles.h"

#include "platform/files/SafeFile.h"
#include "platform/media/JuxAudioConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <limits>

namespace OcrSpeechFiles {

// The texts' context, where lupdate can see it.
struct SpeechFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(OcrSpeechFiles)
};

void fixWavHeaderSizes(QByteArray* wav)
{
    if (wav->size() < 12 || !wav->startsWith("RIFF") || wav->mid(8, 4) != "WAVE") {
        return;
    }
    qToLittleEndian<quint32>(quint32(wav->size() - 8), wav->data() + 4);
    qint64 pos = 12;
    while (pos + 8 <= wav->size()) {
        const quint32 size = qFromLittleEndian<quint32>(wav->constData() + pos + 4);
        const qint64 after = wav->size() - (pos + 8);
        if (size == 0x7FFFFFFF || qint64(size) > after) {
            qToLittleEndian<quint32>(quint32(after), wav->data() + pos + 4);
            return;
        }
        if (wav->mid(int(pos), 4) == "data") {
            return;
        }
        pos += 8 + qint64(size) + (size & 1);
    }
}

namespace SpeechWeight {
int unit(QChar c)
{
    const ushort u = c.unicode();
    const bool wide = (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) ||
                      (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0x3040 && u <= 0x309F) ||
                      (u >= 0x30A0 && u <= 0x30FF);
    return wide ? 2 : 1;
}

bool isSentenceEnd(QChar c)
{
    static const QString ends = QStringLiteral(".!?\u3002\uFF01\uFF1F");
    return ends.contains(c);
}
} // namespace SpeechWeight

int textWeight(const QString& text)
{
    int weight = 0;
    for (QChar c : text) {
        weight += SpeechWeight::unit(c);
    }
    return weight;
}

QStringList splitSpeechSegments(const QString& text, int maxWeight)
{
    if (textWeight(text) <= maxWeight) {
        return {text};
    }
    QStringList segments;
    const int length = text.size();
    int start = 0;
    while (start < length) {
        if (textWeight(text.mid(start)) <= maxWeight) {
            const QString rest = text.mid(start).trimmed();
            if (!rest.isEmpty()) {
                segments << rest;
            }
            break;
        }
        int sum = 0;
        int end = start;
        while (end < length && sum + SpeechWeight::unit(text[end]) <= maxWeight) {
            sum += SpeechWeight::unit(text[end]);
            ++end;
            if (sum == maxWeight) {
                break;
            }
        }
        // A piece never splits a surrogate pair, and always moves on, whatever the limit.
        if (end < length && end - 1 > start && text[end - 1].isHighSurrogate()) {
            --end;
        }
        if (end == start) {
            end = start + 1;
        }
        int cut = end;
        if (!(end < length && SpeechWeight::isSentenceEnd(text[end - 1]))) {
            int low = end;
            int added = 0;
            while (low - 1 > start && added < 100) {
                --low;
                added += SpeechWeight::unit(text[low]);
            }
            for (int m = end - 1; m >= low; --m) {
                if (SpeechWeight::isSentenceEnd(text[m])) {
                    if (m + 1 > start) {
                        cut = m + 1;
                    }
                    break;
                }
            }
        }
        const QString piece = text.mid(start, cut - start).trimmed();
        if (!piece.isEmpty()) {
            segments << piece;
        }
        start = cut;
    }
    return segments;
}

namespace WavJoin {

// A WAV's parts with the payload left where it is in the file's bytes.
struct Layout
{
    QByteArray header;
    QByteArray fmt;
    int dataPos = -1;
    int dataSize = 0;
    int dataSizePos = -1;
};

// What parsing after fixWavHeaderSizes finds, without copying the bytes to repair them: an open
// size is clamped to what follows, and the walk ends there as the repair's does.
bool readLayout(const QByteArray& wav, Layout* layout)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") {
        return false;
    }
    Layout found;
    qint64 pos = 12;
    while (pos + 8 <= wav.size()) {
        const quint32 declared = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        const qint64 body = pos + 8;
        const qint64 available = wav.size() - body;
        const bool open = declared == 0x7FFFFFFF || qint64(declared) > available;
        const qint64 size = open ? available : qint64(declared);
        const QByteArray id = wav.mid(int(pos), 4);
        if (id == "fmt ") {
            found.fmt = wav.mid(int(body), int(size));
        } else if (id == "data") {
            found.header = wav.left(int(body));
            qToLittleEndian<quint32>(quint32(size), found.header.data() + pos + 4);
            found.dataPos = int(body);
            found.dataSize = int(size);
            found.dataSizePos = int(pos + 4);
            break;
        }
        if (open) {
            break;
        }
        pos = body + size + (size & 1);
    }
    if (found.fmt.isEmpty() || found.dataSizePos < 0) {
        return false;
    }
    qToLittleEndian<quint32>(quint32(wav.size() - 8), found.header.data() + 4);
    *layout = found;
    return true;
}

// The segments' layouts, checked to share one format and to fit one joined file.
bool plan(const QList<QByteArray>& segments, QList<Layout>* layouts, qint64* dataSize, QString* error)
{
    *dataSize = 0;
    for (const QByteArray& bytes : segments) {
        Layout layout;
        if (!readLayout(bytes, &layout)) {
            *error = SpeechFileTexts::tr("Generated audio has an invalid WAV format");
            return false;
        }
        if (!layouts->isEmpty() && layout.fmt != layouts->first().fmt) {
            *error = SpeechFileTexts::tr("Generated audio segments use incompatible formats");
            return false;
        }
        *dataSize += layout.dataSize;
        *layouts << layout;
    }
    if (layouts->isEmpty()) {
        *error = SpeechFileTexts::tr("No audio data is available");
        return false;
    }
    if (joinedWavLength(layouts->first().header.size(), *dataSize) < 0) {
        *error = SpeechFileTexts::tr("Generated audio is too long to join");
        return false;
    }
    return true;
}

// The first segment's header (a LIST of tags before "data" stays; later ones are dropped) with
// the joined sizes.
QByteArray joinedHeader(const Layout& first, qint64 dataSize)
{
    QByteArray header = first.header;
    qToLittleEndian<quint32>(quint32(dataSize), header.data() + first.dataSizePos);
    qToLittleEndian<quint32>(quint32(joinedWavLength(header.size(), dataSize) - 8), header.data() + 4);
    return header;
}

} // namespace WavJoin

bool parseWavParts(const QByteArray& wav, WavParts* parts)
{
    WavJoin::Layout layout;
    if (!parts || !WavJoin::readLayout(wav, &layout)) {
        return false;
    }
    parts->header = layout.header;
    parts->fmt = layout.fmt;
    parts->data = wav.mid(layout.dataPos, layout.dataSize);
    parts->dataSizePos = layout.dataSizePos;
    return true;
}

qint64 joinedWavLength(qint64 headerSize, qint64 dataSize)
{
    const qint64 length = headerSize + dataSize + (dataSize & 1);
    // The RIFF and data sizes are 32-bit fields, and the bytes must fit one QByteArray.
    const qint64 limit = qMin<qint64>(0xFFFFFFFFLL, std::numeric_limits<int>::max() - 64);
    return headerSize < 0 || dataSize < 0 || length > limit ? -1 : length;
}

QByteArray mergeSpeechWavs(const QList<QByteArray>& segments, QString* error)
{
    QList<WavJoin::Layout> layouts;
    qint64 dataSize = 0;
    if (!WavJoin::plan(segments, &layouts, &dataSize, error)) {
        return QByteArray();
    }
    QByteArray out = WavJoin::joinedHeader(layouts.first(), dataSize);
    out.reserve(int(joinedWavLength(out.size(), dataSize)));
    for (int i = 0; i < segments.size(); ++i) {
        out.append(segments[i].constData() + layouts[i].dataPos, layouts[i].dataSize);
    }
    if (dataSize & 1) {
        out += '\0';
    }
    return out;
}

bool saveSpeechFiles(const QStringList& wavFiles, const QString& targetPath, QString* error)
{
    if (wavFiles.isEmpty()) {
        *error = SpeechFileTexts::tr("No audio data is available");
        return false;
    }
    QList<QByteArray> segments;
    for (const QString& path : wavFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = SpeechFileTexts::tr("Failed to read generated audio");
            return false;
        }
        segments << file.readAll();
    }
    QList<WavJoin::Layout> layouts;
    qint64 dataSize = 0;
    if (!WavJoin::plan(segments, &layouts, &dataSize, error)) {
        return false;
    }
    const bool mp3 = targetPath.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/velmo_speech_XXXXXX"));
    if (mp3 && !temp.isValid()) {
        *error = SpeechFileTexts::tr("Failed to create the temporary audio directory");
        return false;
    }
    const QString wavPath = mp3 ? temp.filePath(QStringLiteral("speech.wav")) : targetPath;
    // Written piece by piece from the segments' own bytes: six minutes of speech are 16 MB that
    // need not be copied into one buffer first.
    velmo::platform::SafeFile out(wavPath);
    bool written = out.open(QIODevice::WriteOnly);
    const QByteArray header = WavJoin::joinedHeader(layouts.first(), dataSize);
    written = written && out.write(header) == header.size();
    for (int i = 0; written && i < segments.size(); ++i) {
        written = out.write(segments[i].constData() + layouts[i].dataPos, layouts[i].dataSize) ==
                  layouts[i].dataSize;
    }
    written = written && (!(dataSize & 1) || out.write("\0", 1) == 1);
    if (!written || !out.commit()) {
        *error = SpeechFileTexts::tr("Failed to write the selected file: %1").arg(out.errorString());
        return false;
    }
    return !mp3 || JuxAudioConverter::ConvertWavToMp3(wavPath, targetPath, error);
}

} // namespace OcrSpeechFiles
