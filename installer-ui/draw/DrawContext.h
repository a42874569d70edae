#pragma once

#include "../WideText.h"

#include <cairo.h>
#include <cstdint>

namespace juxui {

// One drawing pass: a cairo context on a surface with the scale transform, so every painter
// works in logical units of the 720 x 480 canvas. Colours are ARGB words (#AARRGGBB).
class DrawContext
{
public:
    DrawContext(cairo_surface_t* target, float scale);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    bool valid() const { return m_cairo && cairo_status(m_cairo) == CAIRO_STATUS_SUCCESS; }
    cairo_t* cairo() const { return m_cairo; }
    float scale() const { return m_scale; }

    void setColour(uint32_t argb);
    void clear(uint32_t argb);
    void fillRect(float x, float y, float w, float h, uint32_t argb);
    // Filled when fill is not 0, then outlined when outline is not 0.
    void roundedRect(float x, float y, float w, float h, uint32_t fill, float radius, uint32_t outline = 0,
                     float outlineWidth = 1.0f);
    void line(float x0, float y0, float x1, float y1, uint32_t argb, float width);
    // Ten widening translucent rounded rectangles behind a card.
    void softShadow(float x, float y, float w, float h, float blur, float opacity);
    // Text by catalogue key or literal; see TextRenderer.
    void text(const WString& text, float x, float y, float w, float h, float size, uint32_t argb, bool bold = false,
              int alignment = 0, bool fit = false);
    void keyText(const WString& key, float x, float y, float w, float h, float size, uint32_t argb,
                 bool bold = false, int alignment = 0, bool fit = false);

private:
    cairo_t* m_cairo = nullptr;
    float m_scale = 1.0f;
};

} // namespace juxui
