#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The files of spoken text: WAV header repair, the weight of a text for splitting it
// into segments, and the merge of segment WAVs into one saved WAV or MP3 file.
namespace OcrSpeechFiles {

// One WAV file taken apart.
struct WavParts
{
    QByteArray header;    // every byte before the "data" payload, that chunk's own 8 bytes included
    QByteArray fmt;       // the "fmt " chunk's payload
    QByteArray data;      // the "data" chunk's payload
    int dataSizePos = -1; // offset of the "data" size field
};

// Sizes that streamed WAV data leaves open (0x7FFFFFFF or past the end) are set from the data's
// real length; anything that is not a RIFF/WAVE stays as it is.
void fixWavHeaderSizes(QByteArray* wav);
// 2 for each UTF-16 unit of CJK, Hangul or Kana, 1 for any other.
int textWeight(const QString& text);
// Cuts a text heavier than `maxWeight` into pieces of at most that weight, each ending after a
// sentence end when one lies within the last 100 weight units of its limit; a lighter text is
// its own single piece, untouched.
QStringList splitSpeechSegments(const QString& text, int maxWeight);
// False for a null `parts` or bytes that are no WAV with a "fmt " and a "data" chunk (open sizes
// are repaired first); `parts` is left alone then.
bool parseWavParts(const QByteArray& wav, WavParts* parts);
// The length of a joined WAV of that header and data, or -1 when its sizes would not fit.
qint64 joinedWavLength(qint64 headerSize, qint64 dataSize);
// One WAV of the segments' samples, which must share one format, under the first segment's
// header; empty with `error` set when a segment is not a WAV, its format differs or the joined
// sizes would not fit their 32-bit fields.
QByteArray mergeSpeechWavs(const QList<QByteArray>& segments, QString* error);
// Merges WAV files of one format into `targetPath` (an MP3 when it ends with ".mp3").
bool saveSpeechFiles(const QStringList& wavFiles, const QString& targetPath, QString* error);

} // namespace OcrSpeechFiles
