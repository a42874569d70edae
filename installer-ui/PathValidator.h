#pragma once

#include "WideText.h"

namespace juxui {

// Whether an install folder can be used: 0 usable, 1 invalid path, 2 not writable,
// 3 not enough free space for the required megabytes.
class PathValidator
{
public:
    enum Result { Usable = 0, Invalid = 1, NotWritable = 2, NoSpace = 3 };

    static Result validate(const char16_t* path, int requiredMegabytes);
};

} // namespace juxui
