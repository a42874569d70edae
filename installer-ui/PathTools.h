#pragma once

#include "WideText.h"

#include <string>

namespace juxui {

// The path with links resolved when it exists, else made absolute and cleaned lexically.
// Letter case is kept; paths on Linux compare exactly.
std::string CanonicalizePath(const std::string& path);
WString CanonicalizePath(const WString& path);
// The part after the last "/" (the whole path when it has none).
WString FileNameOf(const WString& path);

} // namespace juxui
