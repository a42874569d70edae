#pragma once

#include <cstddef>
#include <vector>

namespace juxui {

// One step of a parsed path, in the shape's own units.
struct PathSegment
{
    enum Kind { BeginFigure, Line, Curve, EndOpen, EndClosed };
    Kind kind;
    float points[6]; // Line/BeginFigure: x y; Curve: x1 y1 x2 y2 x y
};

// The subset of the SVG path syntax the installer's shapes use: absolute M, L, C and Z/z.
// Anything else is skipped a character at a time, a missing number reads as 0, and a segment
// with a coordinate that is not finite (1e308 as float, NaN, inf) is dropped, so any text
// gives a usable shape.
class PathText
{
public:
    static std::vector<PathSegment> parse(const char16_t* text);
    // Skips blanks and commas, reads one number (the syntax of strtod in the C locale) rounded
    // to float and moves the cursor past it; with no number it moves one character on (never past
    // the terminator) and gives 0.
    static float readNumber(const char16_t*& cursor);
};

} // namespace juxui
