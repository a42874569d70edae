#include "platform/kits/OnDemandLibrary.h"

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <dlfcn.h>

namespace {

QMutex& libraryMutex()
{
    static QMutex mutex;
    return mutex;
}

// Kept for the whole run: a library is never unloaded.
QHash<QByteArray, void*>& loadedLibraries()
{
    static QHash<QByteArray, void*> handles;
    return handles;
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

} // namespace

void* OnDemandLibrary::resolve(const char* name, const char* symbol)
{
    QMutexLocker lock(&libraryMutex());
    void*& handle = loadedLibraries()[QByteArray(name)];
    if (!handle) {
        const QByteArray path = libraryFolder() + "/lib" + name + ".so";
        handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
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

bool OnDemandLibrary::isLoaded(const char* name)
{
    QMutexLocker lock(&libraryMutex());
    return loadedLibraries().contains(QByteArray(name));
}
