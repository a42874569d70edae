#include "PlaybackWindowLink.h"

#include "platform/kits/OnDemandLibrary.h"

namespace {

const char* const kLibrary = "VelmoRecording";

template <typename Function> Function loadedFunction(const char* symbol)
{
    // Without the library no playback window was ever opened.
    if (!OnDemandLibrary::isLoaded(kLibrary)) {
        return nullptr;
    }
    return reinterpret_cast<Function>(OnDemandLibrary::resolve(kLibrary, symbol));
}

} // namespace

namespace PlaybackWindowLink {

QWidget* open(const QString& folder, const QRect& rect, int trackFlags)
{
    using Open = QWidget* (*)(const QString*, const QRect*, int);
    auto function = reinterpret_cast<Open>(OnDemandLibrary::resolve(kLibrary, "velmoOpenPlaybackWindow"));
    return function ? function(&folder, &rect, trackFlags) : nullptr;
}

RecordingRecoveryManager::RecoveredTracks repairRecording(const QString& folder)
{
    using Repair = int (*)(const QString*);
    auto function = reinterpret_cast<Repair>(OnDemandLibrary::resolve(kLibrary, "velmoRepairRecording"));
    return RecordingRecoveryManager::RecoveredTracks::unpacked(function ? function(&folder) : 0);
}

QWidget* current()
{
    auto function = loadedFunction<QWidget* (*)()>("velmoCurrentPlaybackWindow");
    return function ? function() : nullptr;
}

bool isSaving()
{
    auto function = loadedFunction<bool (*)()>("velmoIsPlaybackSaving");
    return function && function();
}

} // namespace PlaybackWindowLink
