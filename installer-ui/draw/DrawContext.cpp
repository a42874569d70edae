#include "DrawContext.h"

#include "TextRenderer.h"
#include "../SharedState.h"

#include <cmath>

namespace juxui {

DrawContext::DrawContext(cairo_surface_t* target, float scale)
    : m_scale(scale)
{
    if (target) {
        m_cairo = cairo_create(target);
        cairo_scale(m_cairo, scale, scale);
    }
}

DrawContext::~DrawContext()
{
    if (m_cairo) {
        cairo_destroy(m_cairo);
    }
}

void DrawContext::setColour(uint32_t c)
{
    cairo_set_source_rgba(m_cairo, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0,
                          (c >> 24) / 255.0);
}

void DrawContext::clear(uint32_t argb)
{
    cairo_save(m_cairo);
    setColour(argb);
    cairo_set_operator(m_cairo, CAIRO_OPERATOR_SOURCE);
    cairo_paint(m_cairo);
    cairo_restore(m_cairo);
}

void DrawContext::fillRect(float x, float y, float w, float h, uint32_t argb)
{
    setColour(argb);
    cairo_rectangle(m_cairo, x, y, w, h);
    cairo_fill(m_cairo);
}

void DrawContext::roundedRect(float x, float y, float w, float h, uint32_t fill, float radius, uint32_t outline,
                              float outlineWidth)
{
    const double r = std::fmax(0.0, std::fmin(radius, std::fmin(std::fabs(w), std::fabs(h)) / 2.0));
    cairo_new_path(m_cairo);
    cairo_new_sub_path(m_cairo);
    cairo_arc(m_cairo, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(m_cairo, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(m_cairo, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(m_cairo, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(m_cairo);
    if (fill) {
        setColour(fill);
        cairo_fill_preserve(m_cairo);
    }
    if (outline) {
        setColour(outline);
        cairo_set_line_width(m_cairo, outlineWidth);
        cairo_set_line_cap(m_cairo, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(m_cairo, CAIRO_LINE_JOIN_MITER);
        cairo_stroke_preserve(m_cairo);
    }
    cairo_new_path(m_cairo);
}

void DrawContext::line(float x0, float y0, float x1, float y1, uint32_t argb, float width)
{
    setColour(argb);
    cairo_set_line_width(m_cairo, width);
    cairo_set_line_cap(m_cairo, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(m_cairo, x0, y0);
    cairo_line_to(m_cairo, x1, y1);
    cairo_stroke(m_cairo);
}

void DrawContext::softShadow(float x, float y, float w, float h, float blur, float opacity)
{
    for (int i = 10; i >= 1; --i) {
        const float d = i * blur / 20.0f;
        const auto alpha = static_cast<uint32_t>((1.0f - i / 13.0f) * opacity * 255.0f / 6.0f);
        roundedRect(x - d, y - d, w + 2 * d, h + 2 * d, (alpha << 24) | 0x0D1F40u, d + 4);
    }
}

void DrawContext::text(const WString& value, float x, float y, float w, float h, float size, uint32_t argb, bool bold,
                       int alignment, bool fit)
{
    TextRenderer::instance().drawBox(*this, value, x, y, w, h, size, argb, bold, alignment, fit);
}

void DrawContext::keyText(const WString& key, float x, float y, float w, float h, float size, uint32_t argb, bool bold,
                          int alignment, bool fit)
{
    text(state().catalogue.lookup(key), x, y, w, h, size, argb, bold, alignment, fit);
}

} // namespace juxui
