#pragma once

#include "platform/kits/JuxOcrGlobal.h"

#include <QString>

// The program's libraries that only some commands need (text recognition, speech), with all
// they link, stay out of the start: each is loaded the first time one of its functions is
// asked for, from the folder of the program's own libraries.
class VELMOPLATFORMKITS_EXPORT OnDemandLibrary
{
public:
    // The function `symbol` of the library `name` ("lib<name>.so"); null, with a warning, when
    // the library or the function is missing. Safe from any thread; loaded once per process.
    static void* resolve(const char* name, const char* symbol);

    // The folder the program's own libraries (and its helper programs that use them) lie in.
    static QString folder();

    // Whether the library has been loaded by this process; for tests.
    static bool isLoaded(const char* name);

    // Unloads the library when it is loaded and nothing holds it, so the pages of what it alone
    // brought in go back; true when it has left the process. Its functions resolved before must
    // not be called after. Qt's own libraries it brought stay: their registrations (meta types,
    // plug-ins) outlive an unload. A library the system keeps (one of unique symbols, or marked
    // so) stays too, with what it links. Of what its load brought in and stays, the pages that are
    // the files' own (code, constants) leave the resident set; a later use reads them in again.
    static bool release(const char* name);

    // While one lives, the library stays loaded: a function of it may still run.
    class VELMOPLATFORMKITS_EXPORT Hold
    {
    public:
        explicit Hold(const char* name);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        const char* mName;
    };
};
