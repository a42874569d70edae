// The program's entry point, without Qt or the C++ runtime. A start while Velmo already runs only
// hands its command line over; only when that is not done here is the Qt launcher loaded, which
// waits for an instance that is starting or makes this process the running one.
#include "launcher/HandOver.h"
#include "launcher/LibraryBeside.h"

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// As long as InstanceChannel waits for each step of a hand-over (kArgumentsSendTimeoutMs).
constexpr int kSendTimeoutMs = 100;

// The launcher library beside this program. By its bare name it would be found through the run
// path of whoever calls the loader, which is not this program where a sanitizer's runtime stands
// in for the loader's entry.
void* openLauncherLibrary()
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    self[length > 0 ? length : 0] = '\0';
    return openLibraryBeside(length > 0 ? self : nullptr, "libVelmoLauncher.so", RTLD_NOW | RTLD_LOCAL);
}

int launchWithQt(int argc, char** argv)
{
    void* handle = openLauncherLibrary();
    if (!handle) {
        std::fprintf(stderr, "Velmo cannot load its launcher library: %s\n", dlerror());
        return 1;
    }
    using Launch = int (*)(int, char**);
    auto launch = reinterpret_cast<Launch>(dlsym(handle, "velmoLaunch"));
    if (!launch) {
        std::fprintf(stderr, "Velmo's launcher library has no entry point\n");
        return 1;
    }
    return launch(argc, argv);
}

// The exit code when the running instance was reached; -1 when the Qt launcher is to go on.
int handOver(int argc, char** argv)
{
    LaunchBuffer path;
    LaunchBuffer message;
    if (HandOver::socketPath(std::getenv("XDG_RUNTIME_DIR"), &path) &&
        HandOver::encodeArguments(argc, argv, &message)) {
        switch (HandOver::send(path.data(), uint32_t(getpid()), message.data(), message.size(), kSendTimeoutMs)) {
        case HandOver::Result::HandedOver:
            return 0;
        case HandOver::Result::NotHandedOver:
            // Perhaps sent already: starting the program now could run the command a second time.
            std::fputs("Velmo is running but did not answer; the command line was not delivered.\n", stderr);
            return 1;
        case HandOver::Result::NotTried:
            break;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const int handedOver = handOver(argc, argv);
    return handedOver >= 0 ? handedOver : launchWithQt(argc, argv);
}
