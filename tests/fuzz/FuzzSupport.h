// Helpers shared by the fuzz targets: the input as Qt bytes, a check that stops the run with a
// message (so the fuzzer keeps the input) and quiet Qt logging.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace velmo_fuzz {

inline QByteArray inputBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

[[noreturn]] inline void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

// Parsers log every refusal; a million lines of that would only slow the run.
inline void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

} // namespace velmo_fuzz

#define VELMO_FUZZ_CHECK(condition)                                                                          \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            velmo_fuzz::fail(#condition, __FILE__, __LINE__);                                                \
        }                                                                                                    \
    } while (false)
