// The program's entry point. A start while Velmo already runs only hands its command line over,
// which needs Qt Core and Network alone; the program itself, with its user interface and every
// library, is loaded only when this process is to become the running instance.
#include "core/ArgumentsMessage.h"
#include "platform/kits/InstanceChannel.h"

#include <QCoreApplication>

#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

namespace {

int runProgram(int argc, char** argv)
{
    // Found beside this program (its run path) or where the library path says.
    void* handle = dlopen("libVelmoMain.so", RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        std::fprintf(stderr, "Velmo cannot load its program library: %s\n", dlerror());
        return 1;
    }
    using Entry = int (*)(int, char**);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "velmoMain"));
    if (!entry) {
        std::fprintf(stderr, "Velmo's program library has no entry point\n");
        return 1;
    }
    return entry(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Velmo"));
    switch (InstanceChannel::send(InstanceChannel::serverName(), static_cast<quint32>(getpid()),
                                  EncodeArgumentsMessage(argc, argv), kArgumentsSendTimeoutMs)) {
    case InstanceChannel::Delivered:
        return 0;
    case InstanceChannel::NoAnswer:
        // Sent already: starting the program now could run the command a second time.
        ReportArgumentsNotDelivered();
        return 1;
    case InstanceChannel::NoInstance:
        break;
    }
    return runProgram(argc, argv);
}
