#pragma once

#include "WideText.h"

#include <string>

namespace juxui {

class PathTools
{
public:
    // The path with links resolved when it exists, else made absolute and cleaned lexically.
    // Letter case is kept; paths on Linux compare exactly.
    static std::string canonicalize(const std::string& path);
    static WString canonicalize(const WString& path);
    // The part after the last "/" (the whole path when it has none).
    static WString fileName(const WString& path);
};

} // namespace juxui
