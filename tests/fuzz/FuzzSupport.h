// Helpers shared by the fuzz targets: the input as Qt bytes, a check that stops the run with a
// message (so the fuzzer keeps the input), quiet Qt logging and, for parsers that need one, an
// offscreen GUI application.
#pragma once

#include <QByteArray>
#include <QGuiApplication>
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

inline void ensureGuiApplication()
{
    if (QCoreApplication::instance()) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmo-fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace velmo_fuzz

#define VELMO_FUZZ_CHECK(condition)                                                                          \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            velmo_fuzz::fail(#condition, __FILE__, __LINE__);                                                \
        }                                                                                                    \
    } while (false)
