// Fuzz target: the header repair, the parsing and the join of spoken WAV data. Any bytes, bogus
// chunk sizes included, are walked without reading past the end; a RIFF/WAVE keeps its length and
// afterwards declares it; parsed parts lie inside the data and are those of the repaired bytes;
// a join that succeeds is a WAV that joins into itself and carries every segment's samples.
#include "ocr/OcrSpeechFiles.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QByteArray fixed = bytes;
    OcrSpeechFiles::fixWavHeaderSizes(&fixed);
    if (fixed.size() != bytes.size()) {
        __builtin_trap();
    }
    const bool riff = bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
    if (!riff && fixed != bytes) {
        __builtin_trap();
    }
    if (riff && qFromLittleEndian<quint32>(fixed.constData() + 4) != quint32(fixed.size() - 8)) {
        __builtin_trap();
    }
    OcrSpeechFiles::WavParts parts;
    const bool parsed = OcrSpeechFiles::parseWavParts(bytes, &parts);
    if (parsed && (parts.fmt.isEmpty() || parts.dataSizePos + 4 != parts.header.size() ||
                   parts.header.size() + parts.data.size() > bytes.size() || !fixed.startsWith(parts.header))) {
        __builtin_trap();
    }
    // Parsing repairs open sizes as fixWavHeaderSizes does: the repaired bytes parse the same.
    OcrSpeechFiles::WavParts repaired;
    if (OcrSpeechFiles::parseWavParts(fixed, &repaired) != parsed ||
        (parsed && (repaired.header != parts.header || repaired.fmt != parts.fmt || repaired.data != parts.data ||
                    repaired.dataSizePos != parts.dataSizePos))) {
        __builtin_trap();
    }
    QString error;
    const QByteArray merged = OcrSpeechFiles::mergeSpeechWavs({bytes, bytes}, &error);
    if (merged.isEmpty() == parsed) {
        __builtin_trap();
    }
    if (!merged.isEmpty()) {
        if (!merged.startsWith("RIFF") || qFromLittleEndian<quint32>(merged.constData() + 4) != quint32(merged.size() - 8)) {
            __builtin_trap();
        }
        OcrSpeechFiles::WavParts joined;
        if (!OcrSpeechFiles::parseWavParts(merged, &joined) || joined.data != parts.data + parts.data ||
            joined.fmt != parts.fmt) {
            __builtin_trap();
        }
        if (OcrSpeechFiles::mergeSpeechWavs({merged}, &error) != merged) {
            __builtin_trap();
        }
    }
    return 0;
}
