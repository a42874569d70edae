#pragma once

#include "PathText.h"
#include "../WideText.h"

#include <cairo.h>
#include <map>
#include <vector>

namespace juxui {

// Each path text is parsed once per process; later draws cost one map lookup.
class PathGeometryCache
{
public:
    static const std::vector<PathSegment>& geometry(const char16_t* text);
    // Puts the shape into the context's current path (after clearing it).
    static void appendTo(cairo_t* cairo, const char16_t* text);
    static size_t size();

private:
    static std::map<WString, std::vector<PathSegment>>& cache();
};

} // namespace juxui
