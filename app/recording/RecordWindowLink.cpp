#include "RecordWindowLink.h"

#include "platform/kits/OnDemandLibrary.h"

namespace {

const char* const kRecordWindowLibrary = "VelmoRecording";

// The state of the window: bit 0 open, bit 1 recording or paused, bit 2 paused.
constexpr int kOpen = 1;
constexpr int kRecording = 2;
constexpr int kPaused = 4;

int windowState()
{
    if (!OnDemandLibrary::isLoaded(kRecordWindowLibrary)) {
        return 0;
    }
    auto function = reinterpret_cast<int (*)()>(OnDemandLibrary::resolve(kRecordWindowLibrary, "velmoRecordWindowState"));
    return function ? function() : 0;
}

// Runs a command of the open window; false without one.
bool command(int which, bool on)
{
    if (!(windowState() & kOpen)) {
        return false;
    }
    auto function =
        reinterpret_cast<bool (*)(int, bool)>(OnDemandLibrary::resolve(kRecordWindowLibrary, "velmoRecordWindowCommand"));
    return function && function(which, on);
}

} // namespace

namespace RecordWindowLink {

bool open(const QRect& area, const QMap<QString, QString>& vars)
{
    using Open = bool (*)(const QRect*, const QMap<QString, QString>*);
    auto function = reinterpret_cast<Open>(OnDemandLibrary::resolve(kRecordWindowLibrary, "velmoOpenRecordWindow"));
    return function && function(&area, &vars);
}

bool isOpen()
{
    return (windowState() & kOpen) != 0;
}

bool isRecording()
{
    return (windowState() & kRecording) != 0;
}

bool isPaused()
{
    return (windowState() & kPaused) != 0;
}

bool setRecording(bool on)
{
    return command(0, on);
}

bool setPaused(bool pause)
{
    return command(1, pause);
}

bool releaseLibraryIfIdle()
{
    if (!OnDemandLibrary::isLoaded(kRecordWindowLibrary)) {
        return false;
    }
    auto idle = reinterpret_cast<bool (*)()>(OnDemandLibrary::resolve(kRecordWindowLibrary, "velmoRecordingLibraryIdle"));
    if (!idle || !idle()) {
        return false;
    }
    return OnDemandLibrary::release(kRecordWindowLibrary);
}

} // namespace RecordWindowLink
