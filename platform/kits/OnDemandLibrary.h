#pragma once

#include "platform/kits/JuxOcrGlobal.h"

// The program's libraries that only some commands need (text recognition, speech), with all
// they link, stay out of the start: each is loaded the first time one of its functions is
// asked for, from the folder of the program's own libraries.
class VELMOPLATFORMKITS_EXPORT OnDemandLibrary
{
public:
    // The function `symbol` of the library `name` ("lib<name>.so"); null, with a warning, when
    // the library or the function is missing. Safe from any thread; loaded once per process.
    static void* resolve(const char* name, const char* symbol);

    // Whether the library has been loaded by this process; for tests.
    static bool isLoaded(const char* name);
};
