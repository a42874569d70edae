#include "network/JuxXxh64.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr quint64 kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 kPrime3 = 0x165667B19E3779F9ULL;
constexpr quint64 kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr quint64 kPrime5 = 0x27D4EB2F165667C5ULL;

inline quint64 rotl(quint64 x, int r)
{
    return (x << r) | (x >> (64 - r));
}

inline quint64 readLane(const unsigned char* p)
{
    return qFromLittleEndian<quint64>(p);
}

inline quint64 round(quint64 acc, quint64 lane)
{
    acc += lane * kPrime2;
    acc = rotl(acc, 31);
    return acc * kPrime1;
}

inline quint64 mergeRound(quint64 acc, quint64 val)
{
    acc ^= round(0, val);
    return acc * kPrime1 + kPrime4;
}

} // namespace

JuxXxh64::JuxXxh64(const Lanes& lanes) : m_acc(lanes) {}

JuxXxh64::Lanes JuxXxh64::seedLanes(quint64 seed)
{
    return {seed + kPrime1 + kPrime2, seed + kPrime2, seed, seed - kPrime1};
}

bool JuxXxh64::update(const void* data, size_t length)
{
    if (!data || length == 0) {
        return false;
    }
    auto p = static_cast<const unsigned char*>(data);
    const unsigned char* const end = p + length;
    m_totalLength += length;

    if (m_buffered + length < m_buffer.size()) {
        std::memcpy(m_buffer.data() + m_buffered, p, length);
        m_buffered += length;
        return true;
    }
    if (m_buffered > 0) {
        const size_t fill = m_buffer.size() - m_buffered;
        std::memcpy(m_buffer.data() + m_buffered, p, fill);
        p += fill;
        for (int i = 0; i < 4; ++i) {
            m_acc[i] = round(m_acc[i], readLane(m_buffer.data() + 8 * i));
        }
        m_buffered = 0;
    }
    while (end - p >= 32) {
        for (int i = 0; i < 4; ++i) {
            m_acc[i] = round(m_acc[i], readLane(p + 8 * i));
        }
        p += 32;
    }
    if (p < end) {
        m_buffered = static_cast<size_t>(end - p);
        std::memcpy(m_buffer.data(), p, m_buffered);
    }
    return true;
}

quint64 JuxXxh64::digest() const
{
    quint64 h;
    if (m_totalLength >= 32) {
        h = rotl(m_acc[0], 1) + rotl(m_acc[1], 7) + rotl(m_acc[2], 12) + rotl(m_acc[3], 18);
        for (quint64 acc : m_acc) {
            h = mergeRound(h, acc);
        }
    } else {
        // Where plain XXH64 adds its seed, the third lane stands in for it.
        h = m_acc[2] + kPrime5;
    }
    h += m_totalLength;

    const unsigned char* p = m_buffer.data();
    size_t left = m_buffered;
    while (left >= 8) {
        h ^= round(0, readLane(p));
        h = rotl(h, 27) * kPrime1 + kPrime4;
        p += 8;
        left -= 8;
    }
    if (left >= 4) {
        h ^= static_cast<quint64>(qFromLittleEndian<quint32>(p)) * kPrime1;
        h = rotl(h, 23) * kPrime2 + kPrime3;
        p += 4;
        left -= 4;
    }
    while (left > 0) {
        h ^= (*p) * kPrime5;
        h = rotl(h, 11) * kPrime1;
        ++p;
        --left;
    }

    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}
