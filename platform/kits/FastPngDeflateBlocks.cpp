// The block coder of the deflate encoder: Huffman codes for a chunk's symbols, the pair table of
// photo blocks, and the dynamic and stored blocks themselves.
#include "platform/kits/FastPngDeflateState.h"

namespace velmo::kits {

// The pair table for this block's literal byte values, or null where the block does not use it.
VELMO_FASTPNG_BMI2_CLONES
const uint32_t* FastPngDeflate::State::pairTable(const uint8_t* litLenLengths, const uint16_t* litCodes)
{
    using namespace fastpngdeflate;
    if (!usePairs) {
        return nullptr;
    }
    if (reusePairs) {
        return pairCodes.get();
    }
    uint8_t used[256];
    size_t usedCount = 0;
    for (int v = 0; v < 256; ++v) {
        if (litLenFreq[v]) {
            used[usedCount++] = uint8_t(v);
        }
    }
    pairTableComplete = usedCount == 256;
    std::memcpy(pairTableLengths, litLenLengths, sizeof pairTableLengths);
    if (!pairCodes) {
        pairCodes.reset(new uint32_t[1 << 16]);
    }
    uint32_t* const t = pairCodes.get();
    if (pairTableComplete) {
        // Every pair: rows of 256 entries, which vectorise.
        uint32_t codes[256];
        uint32_t lengths[256];
        for (int v = 0; v < 256; ++v) {
            codes[v] = litCodes[v];
            lengths[v] = litLenLengths[v];
        }
        for (int second = 0; second < 256; ++second) {
            uint32_t* const row = t + (second << 8);
            const uint32_t secondCode = codes[second];
            const uint32_t secondLength = lengths[second];
            for (int first = 0; first < 256; ++first) {
                row[first] = ((codes[first] | (secondCode << lengths[first])) << kPairLengthBits) |
                             (lengths[first] + secondLength);
            }
        }
        return t;
    }
    // Only pairs of used values are ever looked up.
    for (size_t j = 0; j < usedCount; ++j) {
        const uint32_t second = used[j];
        const uint32_t secondCode = uint32_t(litCodes[second]);
        const uint32_t secondLength = litLenLengths[second];
        uint32_t* const row = t + (second << 8);
        for (size_t k = 0; k < usedCount; ++k) {
            const uint32_t first = used[k];
            const uint32_t length = litLenLengths[first];
            row[first] =
                ((litCodes[first] | (secondCode << length)) << kPairLengthBits) | (length + secondLength);
        }
    }
    return t;
}

// The block's symbols where its literals are coded two at a time through the pair table.
VELMO_FASTPNG_BMI2_CLONES
void FastPngDeflate::State::writeWithPairs(const SymbolCodes& codes, const uint32_t* pairs)
{
    using namespace fastpngdeflate;
    constexpr uint32_t kLengthMask = (1u << kPairLengthBits) - 1;
    writeSymbols<size_t>(codes, [&](const uint8_t*& bytes, const uint8_t* stop, BitSink<size_t>& sink) {
        // Four codes of at most 13 bits, two entries, fit beside the 7 bits left over.
        while (bytes + 4 <= stop) {
            const uint32_t four = load32(bytes);
            const uint32_t lo = pairs[four & 0xFFFF];
            const uint32_t hi = pairs[four >> 16];
            const uint32_t loLength = lo & kLengthMask;
            sink.b |= (uint64_t(lo >> kPairLengthBits) | (uint64_t(hi >> kPairLengthBits) << loLength))
                      << sink.n;
            sink.n += loLength + (hi & kLengthMask);
            bytes += 4;
            sink.write();
        }
        while (bytes < stop) {
            sink.b |= uint64_t(codes.litCodes[*bytes]) << sink.n;
            sink.n += codes.litLengths[*bytes];
            ++bytes;
        }
    });
}

void FastPngDeflate::State::storedBlocks(bool final, const uint8_t* data, size_t size)
{
    using namespace fastpngdeflate;
    reserveOut(size + (size / kStoredMax + 1) * 5 + 8);
    do {
        const size_t part = std::min(size, kStoredMax);
        size -= part;
        put(final && size == 0 ? 1 : 0, 3);
        alignToByte();
        uint8_t* o = out.get() + outSize;
        o[0] = uint8_t(part);
        o[1] = uint8_t(part >> 8);
        o[2] = uint8_t(~part);
        o[3] = uint8_t(~part >> 8);
        std::memcpy(o + 4, data, part);
        outSize += part + 4;
        data += part;
    } while (size);
}

// Writes (when `write`) a block with Huffman codes of the given lengths, and returns its size in bits.
VELMO_FASTPNG_BMI2_CLONES
uint64_t FastPngDeflate::State::dynamicBlock(bool final, bool write, const uint8_t* litLenLengths,
                                             const uint8_t* distLengths)
{
    using namespace fastpngdeflate;
    int litCount = kLitLenSymbols;
    while (litCount > 257 && litLenLengths[litCount - 1] == 0) {
        --litCount;
    }
    int distCount = kDistSymbols;
    while (distCount > 1 && distLengths[distCount - 1] == 0) {
        --distCount;
    }
    uint8_t all[kLitLenSymbols + kDistSymbols];
    std::memcpy(all, litLenLengths, size_t(litCount));
    std::memcpy(all + litCount, distLengths, size_t(distCount));
    const int total = litCount + distCount;

    // The code lengths, run-length coded with the symbols 16 (repeat the last), 17 and 18 (zeros).
    uint16_t items[kLitLenSymbols + kDistSymbols];
    int itemCount = 0;
    uint32_t clFreq[kCodeLengthSymbols] = {};
    const auto item = [&](int symbol, int extra) {
        items[itemCount++] = uint16_t(symbol | (extra << 5));
        ++clFreq[symbol];
    };
    for (int i = 0; i < total;) {
        const uint8_t v = all[i];
        int run = 1;
        while (i + run < total && all[i + run] == v) {
            ++run;
        }
        i += run;
        if (v == 0) {
            while (run >= 11) {
                const int r = std::min(run, 138);
                item(18, r - 11);
                run -= r;
            }
            if (run >= 3) {
                item(17, run - 3);
                run = 0;
            }
        } else {
            item(v, 0);
            --run;
            while (run >= 3) {
                const int r = std::min(run, 6);
                item(16, r - 3);
                run -= r;
            }
        }
        while (run-- > 0) {
            item(v, 0);
        }
    }
    uint8_t clLengths[kCodeLengthSymbols];
    fastpnghuffman::huffmanLengths(clFreq, kCodeLengthSymbols, 7, clLengths);
    int clCount = kCodeLengthSymbols;
    while (clCount > 4 && clLengths[kCodeLengthOrder[clCount - 1]] == 0) {
        --clCount;
    }
    static constexpr int kItemExtra[kCodeLengthSymbols] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 2, 3, 7};
    uint64_t size = 3 + 5 + 5 + 4 + 3 * uint64_t(clCount);
    for (int s = 0; s < kCodeLengthSymbols; ++s) {
        size += uint64_t(clFreq[s]) * (clLengths[s] + kItemExtra[s]);
    }
    for (int s = 0; s < kLitLenSymbols; ++s) {
        size += uint64_t(litLenFreq[s]) * (litLenLengths[s] + (s >= 257 ? kLengthExtra[s - 257] : 0));
    }
    for (int s = 0; s < kDistSymbols; ++s) {
        size += uint64_t(distFreq[s]) * (distLengths[s] + kDistExtra[s]);
    }
    if (!write) {
        return size;
    }

    // Estimated counts may understate the size: no code is longer than 15 bits, and no match costs
    // more than 16 bits for each byte it covers.
    reserveOut(sampledBlock ? (windowUsed - chunkStart) * 2 + 1024 : size_t(size / 8) + 64);
    uint16_t clCodes[kCodeLengthSymbols];
    fastpnghuffman::canonicalCodes(clLengths, kCodeLengthSymbols, clCodes);
    put((final ? 1u : 0u) | (2u << 1), 3);
    put(uint32_t(litCount - 257), 5);
    put(uint32_t(distCount - 1), 5);
    put(uint32_t(clCount - 4), 4);
    for (int i = 0; i < clCount; ++i) {
        put(clLengths[kCodeLengthOrder[i]], 3);
    }
    for (int i = 0; i < itemCount; ++i) {
        const int symbol = items[i] & 31;
        put(clCodes[symbol], clLengths[symbol]);
        if (kItemExtra[symbol]) {
            put(uint32_t(items[i] >> 5), kItemExtra[symbol]);
        }
    }

    uint16_t litCodes[kLitLenSymbols];
    uint16_t distCodes[kDistSymbols];
    fastpnghuffman::canonicalCodes(litLenLengths, kLitLenSymbols, litCodes);
    fastpnghuffman::canonicalCodes(distLengths, kDistSymbols, distCodes);
    // Length code and extra bits of every match length, joined into one write.
    uint32_t lengthBits[kMaxMatch + 1];
    uint8_t lengthCount[kMaxMatch + 1];
    for (size_t len = 3; len <= kMaxMatch; ++len) {
        const int s = tables.lengthSymbol[len];
        const int k = s - 257;
        lengthBits[len] = litCodes[s] | (uint32_t(len - kLengthBase[k]) << litLenLengths[s]);
        lengthCount[len] = uint8_t(litLenLengths[s] + kLengthExtra[k]);
    }
    // The loop below adds up to three 15-bit codes before it writes; it must start with at
    // most 7 bits pending, or codes would be shifted out of the 64-bit buffer.
    drain();
    const SymbolCodes codes{litCodes, litLenLengths, lengthBits, lengthCount, distCodes, distLengths};
    if (const uint32_t* const pairs = pairTable(litLenLengths, litCodes)) {
        writeWithPairs(codes, pairs);
    } else {
        writeSymbols<int>(codes, [&](const uint8_t*& bytes, const uint8_t* stop, BitSink<int>& sink) {
            // Three codes of at most 15 bits fit beside the 7 bits left over.
            while (bytes + 3 <= stop) {
                sink.b |= uint64_t(litCodes[bytes[0]]) << sink.n;
                sink.n += litLenLengths[bytes[0]];
                sink.b |= uint64_t(litCodes[bytes[1]]) << sink.n;
                sink.n += litLenLengths[bytes[1]];
                sink.b |= uint64_t(litCodes[bytes[2]]) << sink.n;
                sink.n += litLenLengths[bytes[2]];
                bytes += 3;
                sink.write();
            }
            while (bytes < stop) {
                sink.b |= uint64_t(litCodes[*bytes]) << sink.n;
                sink.n += litLenLengths[*bytes];
                ++bytes;
            }
        });
    }
    put(litCodes[256], litLenLengths[256]);
    return size;
}

void FastPngDeflate::State::flushBlock(bool final)
{
    using namespace fastpngdeflate;
    const size_t chunkBytes = windowUsed - chunkStart;
    for (int b = 0; b < 256; ++b) {
        uint32_t sum = 0;
        for (size_t t = 0; t < kCountTables; ++t) {
            sum += byteFreq[t][b];
        }
        litLenFreq[b] = sum;
    }
    std::memset(byteFreq, 0, sizeof byteFreq);
    int literalValues = 0;
    for (int b = 0; b < 256; ++b) {
        literalValues += litLenFreq[b] ? 1 : 0;
    }
    fewLiterals = literalValues < kFewLiteralValues;
    size_t blockLiterals = 0;
    for (int b = 0; b < 256; ++b) {
        blockLiterals += litLenFreq[b];
    }
    size_t blockMatches = 0;
    for (int s = 0; s < kDistSymbols; ++s) {
        blockMatches += distFreq[s];
    }
    // Values the counted lines lacked may still be in the others.
    const bool sampled = sampledBlock;
    if (sampled) {
        for (int b = 0; b < 256; ++b) {
            litLenFreq[b] = std::max<uint32_t>(litLenFreq[b], 1);
        }
    }
    litLenFreq[256] = 1;
    uint8_t litLenLengths[kLitLenSymbols];
    uint8_t distLengths[kDistSymbols];
    const bool photoBlock = fewLiterals && blockLiterals >= (blockMatches + 1) * kPairStretch;
    photoBlocks = photoBlock;
    fastpnghuffman::huffmanLengths(litLenFreq, kLitLenSymbols, photoBlock ? kPairCodeBits : 15,
                                   litLenLengths);
    // A photo's blocks keep the codes of the pair table while those cost little more than their own.
    reusePairs = false;
    if (photoBlock && pairTableComplete) {
        uint64_t own = 0;
        uint64_t kept = 0;
        bool covered = true;
        for (int s = 0; s < kLitLenSymbols; ++s) {
            own += uint64_t(litLenFreq[s]) * litLenLengths[s];
            kept += uint64_t(litLenFreq[s]) * pairTableLengths[s];
            covered = covered && (litLenFreq[s] == 0 || pairTableLengths[s] != 0);
        }
        reusePairs = covered && kept <= own + own / kKeptCodeShare;
        if (reusePairs) {
            std::memcpy(litLenLengths, pairTableLengths, sizeof pairTableLengths);
        }
    }
    const size_t fillEntries = sampled ? size_t(1) << 16 : size_t(literalValues) * literalValues;
    usePairs =
        photoBlock && (reusePairs || blockLiterals >= fillEntries * (sampled ? 1 : kLiteralsPerPairEntry));
    fastpnghuffman::huffmanLengths(distFreq, kDistSymbols, 15, distLengths);
    const uint64_t dynamicBits = dynamicBlock(final, false, litLenLengths, distLengths);
    const uint64_t storedBits = (uint64_t(chunkBytes) + (chunkBytes / kStoredMax + 1) * 5) * 8 + 7;
    if (storedBits < dynamicBits) {
        storedBlocks(final, window.get() + chunkStart, chunkBytes);
    } else {
        dynamicBlock(final, true, litLenLengths, distLengths);
    }
    setCosts(litLenLengths, distLengths);
    sampledBlock = false;

    symbolCount = 0;
    lastIsLiterals = false;
    std::memset(litLenFreq, 0, sizeof litLenFreq);
    std::memset(distFreq, 0, sizeof distFreq);
    linesInChunk = 0;
    // Keep the last window of bytes as history for the next chunk's matches.
    const size_t keep = std::min(windowUsed, kWindow);
    const size_t drop = windowUsed - keep;
    if (drop) {
        std::memmove(window.get(), window.get() + drop, keep);
        windowBase += uint32_t(drop);
    }
    windowUsed = keep;
    chunkStart = keep;
}

const uint8_t* FastPngDeflate::takeOutput(size_t& size)
{
    d->reserveOut(16);
    d->drain();
    size = d->outSize;
    d->outSize = 0;
    return d->out.get();
}

const uint8_t* FastPngDeflate::finish(bool last, size_t& size)
{
    if (d->linesInChunk > 0) {
        d->flushBlock(last);
    } else if (last) {
        // An empty final block with the fixed codes: the end-of-block code is seven zero bits.
        d->reserveOut(16);
        d->put(1u | (1u << 1), 3);
        d->put(0, 7);
    }
    d->reserveOut(16);
    if (!last) {
        // Sync flush: an empty stored block ends the stream on a byte boundary without ending it.
        d->put(0, 3);
        d->alignToByte();
        const uint8_t marker[4] = {0x00, 0x00, 0xFF, 0xFF};
        std::memcpy(d->out.get() + d->outSize, marker, 4);
        d->outSize += 4;
    } else {
        d->alignToByte();
    }
    size = d->outSize;
    return d->out.get();
}

} // namespace velmo::kits
