#pragma once

#include "network/JuxNetworkGlobal.h"

#include <QtGlobal>

#include <array>

// Streaming XXH64 whose four accumulators start from caller-given lanes instead of the values
// derived from a seed. With the lanes {s+P1+P2, s+P2, s, s-P1} it is plain XXH64 with seed s.
class JUXNETWORK_EXPORT JuxXxh64
{
public:
    using Lanes = std::array<quint64, 4>;

    explicit JuxXxh64(const Lanes& lanes);

    // The lanes that make this plain XXH64 with the given seed.
    static Lanes seedLanes(quint64 seed);

    // False, and nothing fed, for a null pointer or a zero length.
    bool update(const void* data, size_t length);
    // The digest of everything fed so far; the state stays as it is.
    quint64 digest() const;

private:
    std::array<quint64, 4> m_acc;
    std::array<unsigned char, 32> m_buffer{};
    size_t m_buffered = 0;
    quint64 m_totalLength = 0;
};
