#include "PathGeometryCache.h"

namespace juxui {

std::map<WString, std::vector<PathSegment>>& PathGeometryCache::cache()
{
    static std::map<WString, std::vector<PathSegment>> entries;
    return entries;
}

const std::vector<PathSegment>& PathGeometryCache::geometry(const char16_t* text)
{
    const WString key = text ? WString(text) : WString();
    auto& entries = cache();
    auto found = entries.find(key);
    if (found == entries.end()) {
        found = entries.emplace(key, PathText::parse(key.c_str())).first;
    }
    return found->second;
}

void PathGeometryCache::appendTo(cairo_t* cairo, const char16_t* text)
{
    cairo_new_path(cairo);
    for (const PathSegment& segment : geometry(text)) {
        const float* p = segment.points;
        switch (segment.kind) {
        case PathSegment::BeginFigure:
            cairo_move_to(cairo, p[0], p[1]);
            break;
        case PathSegment::Line:
            cairo_line_to(cairo, p[0], p[1]);
            break;
        case PathSegment::Curve:
            cairo_curve_to(cairo, p[0], p[1], p[2], p[3], p[4], p[5]);
            break;
        case PathSegment::EndClosed:
            cairo_close_path(cairo);
            break;
        case PathSegment::EndOpen:
            break;
        }
    }
}

size_t PathGeometryCache::size()
{
    return cache().size();
}

} // namespace juxui
