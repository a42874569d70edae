// Shared by the model runner's fuzz targets: a reader over the input, the runner set up once,
// and the checks every result must pass.
#pragma once

#include "FuzzSupport.h"

#include "modelrunner/JuxModelRunner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <unistd.h>

namespace velmo_fuzz {

class ByteReader
{
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int16_t int16()
    {
        const uint16_t high = byte();
        return int16_t((high << 8) | byte());
    }
    QByteArray take(size_t n)
    {
        n = qMin(n, m_size - m_pos);
        const QByteArray bytes(reinterpret_cast<const char*>(m_data + m_pos), int(n));
        m_pos += n;
        return bytes;
    }
    QByteArray rest() { return take(m_size - m_pos); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// A key of 16 printable ASCII characters (16 UTF-8 bytes) made from 16 input bytes.
inline QString printableKey(const QByteArray& bytes)
{
    QString key;
    for (const char c : bytes) {
        key += QLatin1Char(char(0x21 + uchar(c) % 94));
    }
    return key;
}

// The runtime keeps a background thread of its own (not its pools, which the runner stops) until
// one of its static objects goes at exit, and that thread reads others that exit destroys first:
// a use after free in the runtime's thread at the end of a run on a busy machine. Once the fuzzer
// has finished, the process ends with its status before the runtime's destructors run.
inline void endBeforeRuntimeDestructors(int status, void*)
{
    std::fflush(nullptr);
    _exit(status);
}

inline void setUpRunner()
{
    silenceQtMessages();
    // Cached sessions make a model seen before cost only its runs.
    JuxModelRunner::setSessionCacheCount(8);
    on_exit(endBeforeRuntimeDestructors, nullptr);
}

// Whatever the runner returns keeps every output group's vectors at its count, each tensor's
// values filling its shape (or none, for a shape with a zero-sized dimension).
inline void checkResult(const JuxModelRunner::Result& result, int groupsRun)
{
    VELMO_FUZZ_CHECK(result.outputs.size() <= groupsRun);
    for (const JuxModelTensor& group : result.outputs) {
        VELMO_FUZZ_CHECK(group.shapes.size() == group.count && group.floatData.size() == group.count &&
                         group.int64Data.size() == group.count && group.elementTypes.size() == group.count);
        for (int i = 0; i < group.count; ++i) {
            qint64 elements = 1;
            for (const qint64 dim : group.shapes[i]) {
                VELMO_FUZZ_CHECK(dim >= 0);
                elements *= dim;
            }
            VELMO_FUZZ_CHECK(group.floatData[i].size() == elements);
        }
    }
}

// Runs the request; refusals are exceptions, anything else that goes wrong stops the run.
inline void infer(const JuxModelRunner::Params& params)
{
    try {
        checkResult(JuxModelRunner::getInstance()->inference(params), params.inputs.size());
    } catch (const std::exception&) {
    }
}

} // namespace velmo_fuzz
