#pragma once

#include <cstdint>

namespace juxui {

class DrawContext;

// A built-in line icon: a path placed by an offset in its view box, stroked only.
struct IconGlyph
{
    float viewWidth;
    float viewHeight;
    float dx;
    float dy;
    float strokeWidth;
    const char16_t* path;
    bool round;
};

extern const IconGlyph IconMinus;
extern const IconGlyph IconCross;
extern const IconGlyph IconChevron;
extern const IconGlyph IconFolder;
extern const IconGlyph IconCheck;
extern const IconGlyph IconGlobe;
extern const IconGlyph IconShieldCheck;
extern const IconGlyph IconTrash;
extern const IconGlyph IconWarning;
extern const IconGlyph IconDocument;
extern const IconGlyph IconMonitor;
extern const IconGlyph IconRetry;

// Strokes the icon into the square (x, y, size); a width of exactly 0 takes the icon's own.
// The width is in view units and scales with the icon. The transform is left as it was.
void DrawIconGlyph(DrawContext& context, const IconGlyph& icon, float x, float y, float size, uint32_t argb,
                   float width = 0.0f);

} // namespace juxui
