#include "JuxUIHost.h"

#include "InstallerFixtures.h"

#include <dlfcn.h>
#include <vector>

namespace velmo::test::installer {

JuxUIHost::JuxUIHost()
{
    // pixman, loaded with the interface's drawing, makes its implementations in its constructor
    // and never frees them: each unload lost them, and leak reports came from a library no longer
    // there to be named. It stays for the run, as in a setup program that loads the interface once.
    static void* const pixman = ::dlopen("libpixman-1.so.0", RTLD_NOW | RTLD_NODELETE);
    (void)pixman;
    m_handle = ::dlopen(libraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        m_error = ::dlerror();
        return;
    }
#define VELMO_JUXUI_FIND(name)                                                                             \
    name = reinterpret_cast<decltype(name)>(::dlsym(m_handle, "JuxUI_" #name));                           \
    if (!name) {                                                                                           \
        m_error += "missing JuxUI_" #name " ";                                                            \
    }
    VELMO_JUXUI_FUNCTIONS(VELMO_JUXUI_FIND)
#undef VELMO_JUXUI_FIND
    if (!m_error.empty()) {
        ::dlclose(m_handle);
        m_handle = nullptr;
    }
}

JuxUIHost::~JuxUIHost()
{
    if (m_handle) {
        ::dlclose(m_handle);
    }
}

std::string JuxUIHost::libraryPath() const
{
    return binDir() + "/libVelmoUI.so";
}

std::string JuxUIHost::drainLog()
{
    std::string all;
    for (int size = ReadLog(nullptr, 0); size > 0; size = ReadLog(nullptr, 0)) {
        std::vector<char16_t> line(static_cast<size_t>(size) + 1);
        if (ReadLog(line.data(), size + 1) != size) {
            break;
        }
        all += utf8(line.data()) + "\n";
    }
    return all;
}

std::string JuxUIHost::processReport()
{
    const int size = GetProcessReport(nullptr, 0);
    std::vector<char16_t> text(static_cast<size_t>(size) + 1);
    GetProcessReport(text.data(), size + 1);
    return utf8(text.data());
}

std::string JuxUIHost::path()
{
    std::vector<char16_t> text(65536);
    GetPath(text.data(), static_cast<int>(text.size()));
    return utf8(text.data());
}

} // namespace velmo::test::installer
