#include "launcher/LibraryBeside.h"

#include <string>

#include <dlfcn.h>

void* openLibraryBeside(const char* besideFile, const char* name, int flags)
{
    if (besideFile) {
        std::string path(besideFile);
        const std::string::size_type slash = path.rfind('/');
        if (slash != std::string::npos) {
            path.resize(slash + 1);
            if (void* handle = dlopen((path + name).c_str(), flags)) {
                return handle;
            }
        }
    }
    return dlopen(name, flags);
}
