#include "ocr/OcrSpeechFiles.h"

#include "platform/media/JuxAudioConverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <limits>

namespace OcrSpeechFiles {


QString ensureAudioSuffix(const QString& path, bool mp3)
{
    const QString wanted = mp3 ? QStringLiteral("mp3") : QStringLiteral("wav");
    const QString other = mp3 ? QStringLiteral("wav") : QStringLiteral("mp3");
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(wanted, Qt::CaseInsensitive) == 0) {
        return path;
    }
    if (suffix.compare(other, Qt::CaseInsensitive) == 0) {
        return path.left(path.size() - suffix.size()) + wanted;
    }
    return path + QLatin1Char('.') + wanted;
}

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
    const bool wide = (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xAC00 && u <= 0xD7AF) ||
                      (u >= 0x3040 && u <= 0x309F) || (u >= 0x30A0 && u <= 0x30FF);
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

bool parseWavParts(const QByteArray& wav, WavParts* parts)
{
    if (!parts) {
        return false;
    }
    QByteArray bytes = wav;
    fixWavHeaderSizes(&bytes);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return false;
    }
    WavParts found;
    qint64 pos = 12;
    while (pos + 8 <= bytes.size()) {
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const qint64 body = pos + 8;
        if (qint64(size) > bytes.size() - body) {
            return false;
        }
        const QByteArray id = bytes.mid(int(pos), 4);
        if (id == "fmt ") {
            found.fmt = bytes.mid(int(body), int(size));
        } else if (id == "data") {
            found.header = bytes.left(int(body));
            found.data = bytes.mid(int(body), int(size));
            found.dataSizePos = int(pos + 4);
            break;
        }
        pos = body + size + (size & 1);
    }
    if (found.fmt.isEmpty() || found.dataSizePos < 0) {
        return false;
    }
    *parts = found;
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
    QList<WavParts> parsed;
    qint64 dataSize = 0;
    for (const QByteArray& bytes : segments) {
        WavParts parts;
        if (!parseWavParts(bytes, &parts)) {
            *error = QStringLiteral("Generated audio has an invalid WAV format");
            return QByteArray();
        }
        if (!parsed.isEmpty() && parts.fmt != parsed.first().fmt) {
            *error = QStringLiteral("Generated audio segments use incompatible formats");
            return QByteArray();
        }
        dataSize += parts.data.size();
        parsed << parts;
    }
    if (parsed.isEmpty()) {
        *error = QStringLiteral("No audio data is available");
        return QByteArray();
    }
    // The first segment's chunks before "data" (a LIST of tags, say) stay; later ones are dropped.
    const WavParts& first = parsed.first();
    const qint64 length = joinedWavLength(first.header.size(), dataSize);
    if (length < 0) {
        *error = QStringLiteral("Generated audio is too long to join");
        return QByteArray();
    }
    QByteArray out;
    out.reserve(int(length));
    out += first.header;
    for (const WavParts& parts : parsed) {
        out += parts.data;
    }
    if (dataSize & 1) {
        out += '\0';
    }
    qToLittleEndian<quint32>(quint32(dataSize), out.data() + first.dataSizePos);
    qToLittleEndian<quint32>(quint32(out.size() - 8), out.data() + 4);
    return out;
}

bool saveSpeechFiles(const QStringList& wavFiles, const QString& targetPath, QString* error)
{
    if (wavFiles.isEmpty()) {
        *error = QStringLiteral("No audio data is available");
        return false;
    }
    QList<QByteArray> segments;
    for (const QString& path : wavFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("Failed to read generated audio");
            return false;
        }
        segments << file.readAll();
    }
    const QByteArray merged = mergeSpeechWavs(segments, error);
    if (merged.isEmpty()) {
        return false;
    }
    const bool mp3 = targetPath.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/velmo_speech_XXXXXX"));
    if (mp3 && !temp.isValid()) {
        *error = QStringLiteral("Failed to create the temporary audio directory");
        return false;
    }
    const QString wavPath = mp3 ? temp.filePath(QStringLiteral("speech.wav")) : targetPath;
    QSaveFile out(wavPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(merged) != merged.size() || !out.commit()) {
        *error = QStringLiteral("Failed to write the selected file");
        return false;
    }
    return !mp3 || JuxAudioConverter::ConvertWavToMp3(wavPath, targetPath, error);
}

} // namespace OcrSpeechFiles
