// Fuzz target: the WAV chunk walk of the player and the speed processor. Any bytes, bogus chunk
// sizes included, are walked to an end; a found data chunk lies inside the bytes; a layout that
// passes the format check has whole frames and a sample rate to divide by.
#include "movie/playback/WavChunkReader.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    WavLayout layout;
    if (WavChunkReader::read(&buffer, &layout) != WavChunkReader::Status::Ok)
        return 0;
    if (layout.dataOffset < 12 || layout.dataSize < 0 || layout.dataOffset + layout.dataSize > bytes.size())
        __builtin_trap();
    if (WavChunkReader::unsupportedReason(layout).isEmpty() && (layout.bytesPerFrame() <= 0 || layout.sampleRate == 0))
        __builtin_trap();
    return 0;
}
