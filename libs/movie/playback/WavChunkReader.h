#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QString>

class QIODevice;

// The layout of a RIFF/WAVE file: its format fields and where its samples lie. The data chunk's
// size is cut to what the device really holds, so a bogus size never leads to a large allocation.
struct JUXMOVIE_EXPORT WavLayout
{
    // The sample encoding: 1 integer PCM, 3 IEEE float; an extensible file gives its sub-format.
    quint16 formatTag = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    qint64 dataOffset = 0;
    qint64 dataSize = 0;

    int bytesPerFrame() const { return channels * (bitsPerSample / 8); }
    bool isFloat() const { return formatTag == 3; }
};

class JUXMOVIE_EXPORT WavChunkReader
{
public:
    enum class Status { Ok, NoRiffHeader, FmtTooSmall, MissingChunk };

    // Walks the chunks of `device` from its start until both "fmt " and "data" are found.
    static Status read(QIODevice* device, WavLayout* layout);
    // Why samples of `layout` cannot be converted, in the player's words; empty when they can:
    // integer PCM of 8, 16 or 32 bits or 32-bit float, with channels and a sample rate.
    static QString unsupportedReason(const WavLayout& layout);
};
