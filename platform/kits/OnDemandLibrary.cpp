#include "platform/kits/OnDemandLibrary.h"

#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QMutex>
#include <QMutexLocker>

#include <climits>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>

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

// The libraries each one's load brought into the process, by the names they were loaded under.
QHash<QByteArray, QSet<QByteArray>>& broughtIn()
{
    static QHash<QByteArray, QSet<QByteArray>> libraries;
    return libraries;
}

// Every library now loaded, by the name it was loaded under.
QSet<QByteArray> loadedObjects()
{
    QSet<QByteArray> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0] == '/') {
                static_cast<QSet<QByteArray>*>(out)->insert(QByteArray(info->dlpi_name));
            }
            return 0;
        },
        &names);
    return names;
}

// The same libraries by their real paths, as /proc/self/maps names them.
QSet<QByteArray> realPaths(const QSet<QByteArray>& names)
{
    QSet<QByteArray> paths;
    for (const QByteArray& name : names) {
        char real[PATH_MAX];
        if (realpath(name.constData(), real)) {
            paths.insert(QByteArray(real));
        }
    }
    return paths;
}

// Drops the resident pages of these libraries' mappings that hold nothing but their file (code
// and constants; not their data, nor the tables the loader wrote to): a later use reads them in
// again. Returns the kilobytes given back.
qint64 dropFilePages(const QSet<QByteArray>& libraries)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (libraries.isEmpty() || !smaps.open(QIODevice::ReadOnly)) {
        return 0;
    }
    struct Range
    {
        quintptr start = 0;
        quintptr end = 0;
        qint64 rssKb = 0;
    };
    QList<Range> ranges;
    Range current;
    bool candidate = false;
    const auto finish = [&](qint64 anonymousKb) {
        if (candidate && anonymousKb == 0 && current.rssKb > 0) {
            ranges << current;
        }
        candidate = false;
    };
    // The whole file first: the madvise calls below change the mappings' figures as it is read.
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QByteArray& first = fields.first();
        if (first.endsWith(':')) {
            // A figure of the mapping above: "Rss:  12 kB".
            const qint64 kb = fields.value(1).toLongLong();
            if (first == "Rss:") {
                current.rssKb = kb;
            } else if (first == "Anonymous:") {
                finish(kb);
            }
            continue;
        }
        // A mapping: "start-end perms offset device inode path".
        const int dash = first.indexOf('-');
        bool startOk = false;
        bool endOk = false;
        current = Range();
        current.start = quintptr(first.left(dash).toULongLong(&startOk, 16));
        current.end = quintptr(first.mid(dash + 1).toULongLong(&endOk, 16));
        const QByteArray perms = fields.value(1);
        // Read-only and private: pages the process cannot have written to.
        candidate = dash > 0 && startOk && endOk && fields.size() >= 6 && perms.size() == 4 && perms[0] == 'r' &&
                    perms[1] == '-' && perms[3] == 'p' && libraries.contains(fields.value(5));
    }
    qint64 given = 0;
    for (const Range& range : ranges) {
        if (madvise(reinterpret_cast<void*>(range.start), range.end - range.start, MADV_DONTNEED) == 0) {
            given += range.rssKb;
        }
    }
    return given;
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
        const QSet<QByteArray> before = loadedObjects();
        handle = dlopen(libraryPath(name).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle) {
            broughtIn()[QByteArray(name)] = loadedObjects() - before;
        }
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
    // What it brought that the system keeps (libraries of unique symbols or marked never to
    // unload, and Qt's) stays mapped; its pages need not stay resident.
    const QSet<QByteArray> kept = realPaths(broughtIn().take(QByteArray(name)) & loadedObjects());
    const qint64 givenKb = dropFilePages(kept);
    qInfo().noquote() << "[OnDemandLibrary::release]" << name << "unloaded;" << kept.size()
                      << "libraries it brought stay loaded, their pages given back:" << givenKb << "kB";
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
