#pragma once

#include "platform/kits/FastPng.h"

#include <cstdint>

// The Huffman codes of a deflate block: their lengths from the symbols' frequencies, and the codes.
namespace velmo::kits::fastpnghuffman {

// Code lengths of a Huffman code for `count` symbols with the given frequencies, none longer than
// `maxLength`; unused symbols get 0. When fewer than two symbols are used, two symbols get length 1
// (the used one, if any, and the lowest other one), so that every code is complete.
VELMO_FASTPNG_EXPORT void huffmanLengths(const uint32_t* frequencies, int count, int maxLength, uint8_t* lengths);

// Canonical codes of the given lengths, bit-reversed because deflate writes codes from the top bit
// down into a stream read from the lowest bit up.
void canonicalCodes(const uint8_t* lengths, int count, uint16_t* codes);

} // namespace velmo::kits::fastpnghuffman
