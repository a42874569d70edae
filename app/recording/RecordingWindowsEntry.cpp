// What the program asks of this library, by symbol, once it has loaded it.
#include "QuickScreenRecorder.h"
#include "RecordingRepair.h"
#include "RecordingScratch.h"
#include "ScreenPlaybackWindow.h"
#include "ScreenRecordWindow.h"

#include "movie/recorder/JuxMultiTrackRecorder.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

#include <dlfcn.h>

namespace {

// The file a class's code was loaded from.
const void* loadedFrom(const void* address)
{
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) QWidget* velmoOpenPlaybackWindow(const QString* folder, const QRect* rect,
                                                                         int trackFlags)
{
    return new ScreenPlaybackWindow(*folder, *rect, trackFlags);
}

__attribute__((visibility("default"))) QWidget* velmoCurrentPlaybackWindow()
{
    return ScreenPlaybackWindow::current();
}

__attribute__((visibility("default"))) bool velmoIsPlaybackSaving()
{
    ScreenPlaybackWindow* window = ScreenPlaybackWindow::current();
    return window && window->isSaving();
}

// Opens the recording window on the area, or moves the open one there.
__attribute__((visibility("default"))) bool velmoOpenRecordWindow(const QRect* area,
                                                                  const QMap<QString, QString>* vars)
{
    ScreenRecordWindow::open(*area, *vars);
    return true;
}

// Bit 0 a window is open, bit 1 it records (or pauses), bit 2 it pauses.
__attribute__((visibility("default"))) int velmoRecordWindowState()
{
    const ScreenRecordWindow* window = ScreenRecordWindow::current();
    if (!window) {
        return 0;
    }
    return 1 | (window->isRecording() ? 2 : 0) | (window->isPaused() ? 4 : 0);
}

// Command 0 starts or stops the recording, 1 pauses or resumes it.
__attribute__((visibility("default"))) bool velmoRecordWindowCommand(int command, bool on)
{
    ScreenRecordWindow* window = ScreenRecordWindow::current();
    if (!window) {
        return false;
    }
    if (command == 0) {
        window->setRecording(on);
    } else {
        window->setPaused(on);
    }
    return true;
}

// Nothing of this library or of the recorder engine it alone brings in is alive or running: no
// window or dialog of theirs (one waiting for its deletion too), no export, no recording folder
// held. Only then may the program unload it.
__attribute__((visibility("default"))) bool velmoRecordingLibraryIdle()
{
    if (ScreenRecordWindow::current() || ScreenPlaybackWindow::current() || QuickScreenRecorder::exportsRunning() > 0 ||
        RecordingScratch::inUse()) {
        return false;
    }
    const void* own = loadedFrom(reinterpret_cast<const void*>(&velmoRecordingLibraryIdle));
    const void* engine = loadedFrom(&JuxMultiTrackRecorder::staticMetaObject);
    const QWidgetList widgets = QApplication::allWidgets();
    return std::none_of(widgets.cbegin(), widgets.cend(), [&](const QWidget* widget) {
        const void* from = loadedFrom(widget->metaObject());
        return from == own || from == engine;
    });
}

// The tracks recorded and those readable after the repair, packed (RecoveredTracks).
__attribute__((visibility("default"))) int velmoRepairRecording(const QString* folder)
{
    return RecordingRecoveryManager::repairRecording(*folder).packed();
}
}
