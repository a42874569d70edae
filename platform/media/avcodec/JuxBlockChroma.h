#pragma once

#include "JuxAVCodecGlobal.h"

#include <cstdint>

// The 4:2:0 chroma of an opaque 32-bit BGRA picture (Qt's RGB32 on a little-endian machine),
// BT.601 limited range: the exact mean of each 2x2 block (an odd last column or row counted
// twice, as padding that repeats it would), rounded. A sharper chroma (the block mean pushed
// apart by (-1, 10, -1) / 8) brought decoded colours a little closer at the same rate factor,
// but screen content then took a fifth more bits and x264 the time to code them; at equal size
// the plain mean comes back closer. AVX2 where the processor has it, then SSE2 where built for
// it, with the same results as the plain loops. `step` 2 writes NV12's interleaved plane
// (v = u + 1).
JUXAVCODEC_EXPORT void juxBlockChroma(const uint8_t* bgra, int stride, int width, int height, uint8_t* u, int uStride, uint8_t* v,
                    int vStride, int step);
