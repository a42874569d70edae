#include "modelrunner/ModelSource.h"

#include <cstdint>
#include <cstring>

namespace ModelSource {

namespace {
constexpr int KeyBytes = 16;
} // namespace

void descramble(QByteArray& bytes, const QString& modelKey)
{
    const QByteArray key = modelKey.toUtf8();
    if (key.size() != KeyBytes) {
        return;
    }
    const int n = qMin(bytes.size(), ScrambledHeadBytes);
    if (n == 0) {
        return;
    }
    char* data = bytes.data();
    // Whole 8-byte words first: positions 0 and 8 of every 16 take the key's two halves.
    uint64_t halves[2];
    std::memcpy(halves, key.constData(), sizeof(halves));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, sizeof(word));
        word ^= halves[(i / 8) & 1];
        std::memcpy(data + i, &word, sizeof(word));
    }
    for (; i < n; ++i) {
        data[i] = char(data[i] ^ key[i % KeyBytes]);
    }
}

} // namespace ModelSource
