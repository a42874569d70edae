// A start the launcher could not hand over by itself: hands the command line over through
// InstanceChannel (Qt Core and Network alone), waiting for an instance that is only starting, or
// becomes the running instance and loads the program itself, with its user interface and every
// library.
#include "base/ArgumentsMessage.h"
#include "launcher/LibraryBeside.h"
#include "platform/kits/InstanceChannel.h"

#include <QCoreApplication>
#include <QLockFile>

#include <cstdio>
#include <memory>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// How long a start waits for an instance that holds the lock but does not listen yet: loading
// the program under a heavy load can take seconds.
constexpr int kStartingInstanceWaitMs = 30000;

// The program library beside this one, as built or installed: this library has no run path of
// its own, so a bare name would be looked for only where the library path says.
void* openProgramLibrary()
{
    Dl_info info{};
    const bool found = dladdr(reinterpret_cast<void*>(&openProgramLibrary), &info) != 0;
    return openLibraryBeside(found ? info.dli_fname : nullptr, "libVelmoMain.so", RTLD_LAZY | RTLD_GLOBAL);
}

int runProgram(int argc, char** argv, QLockFile* instanceLock)
{
    // Bound lazily, as a program's own libraries are: binding its tens of thousands of calls up
    // front took about a third of the loading time, most of them for functions a start never calls.
    void* handle = openProgramLibrary();
    if (!handle) {
        std::fprintf(stderr, "Velmo cannot load its program library: %s\n", dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**, QLockFile*);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "velmoMain"));
    if (!entry) {
        std::fprintf(stderr, "Velmo's program library has no entry point\n");
        return 1;
    }
    return entry(argc, argv, instanceLock);
}

} // namespace

extern "C" Q_DECL_EXPORT int velmoLaunch(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Velmo"));
    std::unique_ptr<QLockFile> instanceLock;
    switch (InstanceChannel::sendOrClaim(InstanceChannel::serverName(), static_cast<quint32>(getpid()),
                                         EncodeArgumentsMessage(argc, argv), kArgumentsSendTimeoutMs,
                                         kStartingInstanceWaitMs, &instanceLock)) {
    case InstanceChannel::HandedOver:
        return 0;
    case InstanceChannel::NotHandedOver:
        // Perhaps sent already: starting the program now could run the command a second time.
        ReportArgumentsNotDelivered();
        return 1;
    case InstanceChannel::Claimed:
        break;
    }
    // The lock is held until this process ends, after the program's own teardown.
    return runProgram(argc, argv, instanceLock.get());
}
