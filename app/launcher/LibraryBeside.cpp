#include "launcher/LibraryBeside.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>

void* openLibraryBeside(const char* besideFile, const char* name, int flags)
{
    if (besideFile) {
        const char* slash = std::strrchr(besideFile, '/');
        char path[PATH_MAX];
        const int folder = slash ? int(slash - besideFile) + 1 : 0;
        const int length = slash ? std::snprintf(path, sizeof path, "%.*s%s", folder, besideFile, name) : -1;
        if (length > 0 && length < int(sizeof path)) {
            if (void* handle = dlopen(path, flags)) {
                return handle;
            }
        }
    }
    return dlopen(name, flags);
}
