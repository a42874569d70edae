#pragma once

// Opens the library `name` that lies in the folder of the file `besideFile` (a path; may be
// null), else the one the loader finds by its bare name.
void* openLibraryBeside(const char* besideFile, const char* name, int flags);
