#include "support/LateQObjects.h"

#include "support/TestEnvironment.h"

#include <QtCore/private/qhooks_p.h>

#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velmo::test {

namespace {

char gOwnFolder[PATH_MAX];
size_t gOwnFolderLength = 0;

bool ours(const char* file)
{
    return file && gOwnFolderLength > 0 && std::strncmp(file, gOwnFolder, gOwnFolderLength) == 0 &&
           std::strchr(file + gOwnFolderLength, '/') == nullptr;
}

// What was made after the application (a file object inside QFile::remove, say) lives and goes
// in the exit's own work: noted here, without allocating, and let through.
constexpr int kMadeLateCapacity = 256;
QObject* gMadeLate[kMadeLateCapacity];
int gMadeLateCount = 0;

void onQObjectAdded(QObject* object)
{
    for (int i = 0; i < gMadeLateCount; ++i) {
        if (!gMadeLate[i]) {
            gMadeLate[i] = object;
            return;
        }
    }
    if (gMadeLateCount < kMadeLateCapacity) {
        gMadeLate[gMadeLateCount++] = object;
    }
}

bool madeLate(QObject* object)
{
    for (int i = 0; i < gMadeLateCount; ++i) {
        if (gMadeLate[i] == object) {
            gMadeLate[i] = nullptr;
            return true;
        }
    }
    return false;
}

bool inQt(const Dl_info& info)
{
    return info.dli_fname && std::strstr(info.dli_fname, "/libQt5");
}

// Called from QObject's destructor. Only what is safe at exit: no Qt, no allocation of ours.
// Whose object it is: the first frame outside Qt below the destructor (ours, or the C library's
// exit handlers), and where the object lies (a static of ours, or elsewhere).
void onQObjectRemoved(QObject* object)
{
    if (madeLate(object)) {
        return;
    }
    void* frames[48];
    const int count = backtrace(frames, 48);
    const char* by = nullptr;
    const char* byName = nullptr;
    // The frames above the destructor are this watch's own (and a sanitizer's interceptor).
    bool belowTheDestructor = false;
    for (int i = 0; i < count; ++i) {
        Dl_info info{};
        if (!dladdr(frames[i], &info)) {
            continue;
        }
        if (inQt(info)) {
            belowTheDestructor = true;
            continue;
        }
        if (!belowTheDestructor) {
            continue;
        }
        if (ours(info.dli_fname)) {
            by = info.dli_fname;
            byName = info.dli_sname;
        }
        break;
    }
    Dl_info held{};
    const bool heldByUs = dladdr(object, &held) && ours(held.dli_fname);
    if (!by && !heldByUs) {
        return;
    }
    const uintptr_t offset =
        heldByUs ? reinterpret_cast<uintptr_t>(object) - reinterpret_cast<uintptr_t>(held.dli_fbase) : 0;
    std::fprintf(
        stderr,
        "[LateQObjects] a QObject (%s at +0x%lx in %s) is destroyed after the application, by %s in %s\n",
        heldByUs && held.dli_sname ? held.dli_sname : "not a named static",
        static_cast<unsigned long>(offset), heldByUs ? held.dli_fname : "no binary of ours",
        byName ? byName : "?", by ? by : "the exit handlers");
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    std::fflush(stderr);
    TestEnvironment::removeHomeNow();
    _exit(kLateQObjectExitCode);
}

} // namespace

void watchLateQObjects()
{
    const ssize_t length = readlink("/proc/self/exe", gOwnFolder, sizeof(gOwnFolder) - 1);
    if (length <= 0) {
        return;
    }
    gOwnFolder[length] = '\0';
    if (char* slash = std::strrchr(gOwnFolder, '/')) {
        slash[1] = '\0';
    }
    gOwnFolderLength = std::strlen(gOwnFolder);
    // backtrace loads its unwinder at its first call: not at exit.
    void* warm[2];
    backtrace(warm, 2);
    QT_PREPEND_NAMESPACE(qtHookData)[QHooks::AddQObject] = reinterpret_cast<quintptr>(&onQObjectAdded);
    QT_PREPEND_NAMESPACE(qtHookData)[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&onQObjectRemoved);
}

} // namespace velmo::test
