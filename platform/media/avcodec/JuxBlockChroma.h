#pragma once

#include <cstdint>

// The 4:2:0 chroma of an opaque 32-bit BGRA picture (Qt's RGB32 on a little-endian machine),
// BT.601 limited range: the exact mean of each 2x2 block (an odd last column or row counted
// twice, as padding that repeats it would), sharpened by (-1, 10, -1) / 8 across and down the
// half-size plane. Against a decoder's bicubic upscaling the colours come back a little closer
// than swscale's bicubic 4:2:0 conversion brought them; the plain block mean falls short of it,
// libyuv's own chroma rows (8-bit coefficients, truncated) further. SSE2 where built for it,
// with the same results as the plain loops. `step` 2 writes NV12's interleaved plane (v = u + 1).
void juxBlockChroma(const uint8_t* bgra, int stride, int width, int height, uint8_t* u, int uStride, uint8_t* v,
                    int vStride, int step);
