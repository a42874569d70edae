#include "ocr/OcrSpeechFiles.h"

#include "platform/media/JuxAudioConverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace OcrSpeechFiles {

namespace SpeechWav {

struct Parsed
{
    QByteArray format; // the "fmt " chunk's body
    QByteArray data;
};

bool parse(const QByteArray& wav, Parsed* out)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") {
        return false;
    }
    qint64 pos = 12;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(int(pos), 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        const qint64 body = pos + 8;
        if (qint64(size) > wav.size() - body) {
            return false;
        }
        if (id == "fmt ") {
            out->format = wav.mid(int(body), int(size));
        } else if (id == "data") {
            out->data = wav.mid(int(body), int(size));
            return out->format.size() >= 16;
        }
        pos = body + size + (size & 1);
    }
    return false;
}

QByteArray build(const QByteArray& format, const QByteArray& data)
{
    // RIFF chunks start on even offsets: an odd body is followed by a pad byte.
    const int formatPad = format.size() & 1;
    const int dataPad = data.size() & 1;
    QByteArray out("RIFF");
    out.resize(4 + 4);
    qToLittleEndian<quint32>(quint32(4 + 8 + format.size() + formatPad + 8 + data.size() + dataPad), out.data() + 4);
    out += "WAVEfmt ";
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(quint32(format.size()), size.data());
    out += size + format + QByteArray(formatPad, '\0') + QByteArray("data");
    qToLittleEndian<quint32>(quint32(data.size()), size.data());
    out += size + data + QByteArray(dataPad, '\0');
    return out;
}

} // namespace SpeechWav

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

QByteArray mergeSpeechWavs(const QList<QByteArray>& segments, QString* error)
{
    QByteArray format;
    QByteArray data;
    for (QByteArray bytes : segments) {
        fixWavHeaderSizes(&bytes);
        SpeechWav::Parsed parsed;
        if (!SpeechWav::parse(bytes, &parsed)) {
            *error = QStringLiteral("Generated audio has an invalid WAV format");
            return QByteArray();
        }
        if (!format.isEmpty() && parsed.format != format) {
            *error = QStringLiteral("Generated audio segments use incompatible formats");
            return QByteArray();
        }
        format = parsed.format;
        data += parsed.data;
    }
    return SpeechWav::build(format, data);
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
