#pragma once

#include <cstddef>
#include <cstdint>

namespace velmo::kits::fastpngdeflate {

// The first pixel that repeats the pixel to its left, at `i` or whole pixels after it and not
// before `from`; `end` when there is none. Photo lines are scanned for these runs many pixels at a
// time.
template <size_t Bpp> size_t nextRepeatedPixel(const uint8_t* w, size_t i, size_t from, size_t end);

// Built for 3 and 4 bytes per pixel.
extern template size_t nextRepeatedPixel<3>(const uint8_t* w, size_t i, size_t from, size_t end);
extern template size_t nextRepeatedPixel<4>(const uint8_t* w, size_t i, size_t from, size_t end);

} // namespace velmo::kits::fastpngdeflate
