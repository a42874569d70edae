#pragma once

#include <QString>

namespace RecordingRecoveryManager {

struct WavRepairResult
{
    bool ok = false;
    QString error; // empty with ok false: the file needed no repair, nothing was written
};

constexpr qint64 kWavCopyChunkBytes = 1 << 20;

// Copies a WAV file whose recorder never wrote its sizes to `output` with the RIFF and data
// sizes of what is there, leaving out a trailing partial audio frame. The copy replaces `output`
// only when complete; `input` is never changed.
WavRepairResult repairWavFile(const QString& input, const QString& output);

} // namespace RecordingRecoveryManager
