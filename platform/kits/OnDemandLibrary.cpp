#include "platform/kits/OnDemandLibrary.h"

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>

#include <dlfcn.h>
#include <link.h>

namespace {

QMutex& libraryMutex()
{
    static QMutex mutex;
    return mutex;
}

// Kept until released.
QHash<QByteArray, void*>& loadedLibraries()
{
    static QHash<QByteArray, void*> handles;
    return handles;
}

QHash<QByteArray, int>& holds()
{
    static QHash<QByteArray, int> counts;
    return counts;
}

// Marks every Qt library now loaded to stay for the rest of the run.
void keepQtLibraries()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && strstr(info->dlpi_name, "/libQt5")) {
                if (void* handle = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) {
                    dlclose(handle);
                }
            }
            return 0;
        },
        nullptr);
}

// The folder this library was loaded from, where the others lie too.
QByteArray libraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OnDemandLibrary::resolve), &info) == 0 || !info.dli_fname) {
        return QByteArray();
    }
    return QFile::encodeName(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath());
}

QByteArray libraryPath(const char* name)
{
    return libraryFolder() + "/lib" + name + ".so";
}

} // namespace

void* OnDemandLibrary::resolve(const char* name, const char* symbol)
{
    QMutexLocker lock(&libraryMutex());
    void*& handle = loadedLibraries()[QByteArray(name)];
    if (!handle) {
        handle = dlopen(libraryPath(name).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // The message starts with the library's path, which is left out of the log.
            const QString reason = QString::fromLocal8Bit(dlerror()).section(QStringLiteral(": "), 1);
            qWarning().noquote() << "[OnDemandLibrary::resolve] cannot load" << name << ":" << reason;
            loadedLibraries().remove(QByteArray(name));
            return nullptr;
        }
    }
    void* function = dlsym(handle, symbol);
    if (!function) {
        qWarning().noquote() << "[OnDemandLibrary::resolve]" << name << "has no" << symbol;
    }
    return function;
}

QString OnDemandLibrary::folder()
{
    return QFile::decodeName(libraryFolder());
}

bool OnDemandLibrary::isLoaded(const char* name)
{
    QMutexLocker lock(&libraryMutex());
    return loadedLibraries().contains(QByteArray(name));
}

bool OnDemandLibrary::release(const char* name)
{
    QMutexLocker lock(&libraryMutex());
    void* handle = loadedLibraries().value(QByteArray(name));
    if (!handle || holds().value(QByteArray(name)) > 0) {
        return false;
    }
    keepQtLibraries();
    loadedLibraries().remove(QByteArray(name));
    dlclose(handle);
    void* still = dlopen(libraryPath(name).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (still) {
        dlclose(still);
        qInfo().noquote() << "[OnDemandLibrary::release]" << name << "stays loaded";
        return false;
    }
    qInfo().noquote() << "[OnDemandLibrary::release]" << name << "unloaded";
    return true;
}

OnDemandLibrary::Hold::Hold(const char* name) : mName(name)
{
    QMutexLocker lock(&libraryMutex());
    ++holds()[QByteArray(mName)];
}

OnDemandLibrary::Hold::~Hold()
{
    QMutexLocker lock(&libraryMutex());
    if (--holds()[QByteArray(mName)] <= 0) {
        holds().remove(QByteArray(mName));
    }
}
