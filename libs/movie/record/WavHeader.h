#pragma once

#include "movie/JuxMovieGlobal.h"
#include "platform/media/SoundServer.h"

#include <QByteArray>

class QIODevice;

// The canonical 44-byte RIFF/WAVE header: a 16-byte "fmt " chunk followed by the "data" chunk.
// Lengths that do not fit the 32-bit fields saturate at 0xFFFFFFFF instead of wrapping around.
class JUXMOVIE_EXPORT WavHeader
{
public:
    static constexpr int kSize = 44;
    static constexpr int kFormatOffset = 12;
    static constexpr int kFormatSize = 24;

    static quint32 sizeField(quint64 value);
    static QByteArray build(const velmo::platform::SoundFormat& format, quint64 dataLength);
    // Whether `header` starts with the canonical layout (magic, a 16-byte fmt chunk, "data" at 36).
    static bool isCanonical(const QByteArray& header);

    // Writes the header with zero lengths at the device's position.
    static bool write(QIODevice* device, const velmo::platform::SoundFormat& format);
    // Writes both lengths for `dataLength` bytes of samples; the device's position is left at its end.
    static bool finalise(QIODevice* device, quint64 dataLength);
};
