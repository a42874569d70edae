#include "PathText.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <locale.h>

namespace juxui {

namespace {

bool isSeparator(char16_t c)
{
    return c == u',' || std::iswspace(static_cast<wint_t>(c));
}

locale_t cLocale()
{
    static const locale_t locale = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool finite(const float* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

float PathText::readNumber(const char16_t*& cursor)
{
    while (*cursor && isSeparator(*cursor)) {
        ++cursor;
    }
    // Numbers are ASCII: copy the ASCII run (bounded) so strtod reads narrow characters and
    // every character it consumes maps to one code unit.
    char narrow[128];
    size_t length = 0;
    while (length + 1 < sizeof narrow && cursor[length] && cursor[length] < 0x80) {
        narrow[length] = static_cast<char>(cursor[length]);
        ++length;
    }
    narrow[length] = '\0';
    char* end = narrow;
    const double value = ::strtod_l(narrow, &end, cLocale());
    const size_t used = static_cast<size_t>(end - narrow);
    if (used == 0) {
        if (*cursor) {
            ++cursor;
        }
        return 0.0f;
    }
    cursor += used;
    return static_cast<float>(value);
}

std::vector<PathSegment> PathText::parse(const char16_t* text)
{
    std::vector<PathSegment> segments;
    if (!text) {
        return segments;
    }
    const char16_t* cursor = text;
    char16_t command = 0;
    bool figureOpen = false;
    auto read = [&](PathSegment& segment, int count) {
        for (int i = 0; i < count; ++i) {
            segment.points[i] = readNumber(cursor);
        }
        return finite(segment.points, count);
    };
    while (true) {
        while (*cursor && isSeparator(*cursor)) {
            ++cursor;
        }
        if (!*cursor) {
            break;
        }
        if (std::iswalpha(static_cast<wint_t>(*cursor))) {
            command = *cursor++;
        }
        PathSegment segment {};
        switch (command) {
        case u'M':
            if (figureOpen) {
                segments.push_back({PathSegment::EndOpen, {}});
                figureOpen = false;
            }
            segment.kind = PathSegment::BeginFigure;
            if (read(segment, 2)) {
                segments.push_back(segment);
                figureOpen = true;
            }
            command = u'L';
            break;
        case u'L':
            segment.kind = PathSegment::Line;
            if (read(segment, 2)) {
                segments.push_back(segment);
            }
            break;
        case u'C':
            segment.kind = PathSegment::Curve;
            if (read(segment, 6)) {
                segments.push_back(segment);
            }
            break;
        case u'Z':
        case u'z':
            if (figureOpen) {
                segments.push_back({PathSegment::EndClosed, {}});
                figureOpen = false;
            }
            command = 0;
            break;
        default:
            if (!*cursor) {
                break;
            }
            ++cursor;
            break;
        }
        if (!*cursor) {
            break;
        }
    }
    if (figureOpen) {
        segments.push_back({PathSegment::EndOpen, {}});
    }
    return segments;
}

} // namespace juxui
