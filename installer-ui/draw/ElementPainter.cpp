#include "ElementPainter.h"

#include "DrawContext.h"
#include "IconGlyph.h"
#include "Palette.h"
#include "TextRenderer.h"
#include "../SharedState.h"

#include <algorithm>
#include <cmath>

namespace juxui {

using namespace palette;

ElementPainter::ElementPainter(DrawContext& context, const SharedState& state, float legalSize)
    : m_context(context)
    , m_state(state)
    , m_legalSize(legalSize)
{
}

uint32_t ElementPainter::mix(uint32_t a, uint32_t b, float t)
{
    t = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float ca = (a >> shift) & 255;
        const float cb = (b >> shift) & 255;
        result |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return result;
}

uint32_t ElementPainter::background(const UiElement& e)
{
    return e.style == StyleMenuItem || e.action == 203 || e.action == 204 || e.action == 101 ? 0xFFFFFFFF
                                                                                              : 0xFFF6F2E9;
}

ElementPainter::Values ElementPainter::stillValues(const UiElement& e, bool pressed, bool focused)
{
    return {e.hovered ? 1.0f : 0.0f, pressed ? 1.0f : 0.0f, focused ? 1.0f : 0.0f, e.check.target};
}

ElementPainter::Values ElementPainter::liveValues(const UiElement& e, double now)
{
    return {e.hover.at(now), e.press.at(now), e.focus.at(now), e.check.at(now)};
}

bool ElementPainter::hasArrow(const UiElement& e) const
{
    if (e.style != StylePrimary) {
        return false;
    }
    return e.action == 1 || e.action == 3 || e.action == 6 || e.action == 9 || m_state.dialog != 0
           || (e.action == 7 && m_state.page == 7);
}

void ElementPainter::paint(const UiElement& e, const Values& v)
{
    const float x = e.left;
    const float y = e.top;
    const float w = e.width();
    const float h = e.height();
    uint32_t fill = background(e);
    switch (e.style) {
    case StylePrimary:
    case StyleSecondary:
    case StyleDanger:
    case StyleBusy:
        button(e, v, x, y, w, h, fill);
        break;
    case StyleLink:
        link(e, v, x, y, w, h);
        break;
    case StyleCheckBox:
        checkBox(e, v, x, y, w, h);
        break;
    case StyleMinimize:
    case StyleClose: {
        const uint32_t k = e.style == StyleMinimize ? 0xFFE8E6E2 : 0xFFF0DFDA;
        m_context.fillRect(x, y, w, h, mix(0xFFF6F2E9, k, std::max(v.hover, v.press)));
        DrawIconGlyph(m_context, e.style == StyleMinimize ? IconMinus : IconCross, x + (w - 20) / 2, y + 12, 20, kMuted);
        break;
    }
    case StyleMenuItem:
        menuItem(e, v, x, y, w, h);
        break;
    default:
        break;
    }
    if (v.focus > 0.001f) {
        const bool filled = e.style == StylePrimary || e.style == StyleDanger;
        const uint32_t base = filled ? fill : background(e);
        const uint32_t ring = filled ? kWhite : 0xFF96BAFF;
        m_context.roundedRect(x + 3, y + 3, w - 6, h - 6, 0, 2, mix(base, ring, 0.65f * v.focus), 1);
    }
}

void ElementPainter::button(const UiElement& e, const Values& v, float x, float y, float w, float h, uint32_t& fill)
{
    if (e.style != StyleBusy) {
        const float inset = 0.65f * v.press;
        x += inset;
        y += inset;
        w -= 2 * inset;
        h -= 2 * inset;
    }
    uint32_t outline = 0;
    uint32_t ink = kWhite;
    switch (e.style) {
    case StylePrimary:
        fill = mix(mix(0xFF3388FF, 0xFF2277EE, v.hover), 0xFF1E65CD, v.press);
        break;
    case StyleDanger:
        fill = mix(mix(0xFFC34747, 0xFFB43737, v.hover), 0xFF9E2929, v.press);
        break;
    case StyleSecondary:
        fill = mix(mix(0xFFFFFFFF, 0xFFF5F8FD, v.hover), 0xFFEAF2FF, v.press);
        outline = 0xFFDDDDE2;
        ink = kInk;
        break;
    default:
        fill = 0xFFDFE5ED;
        ink = kMuted;
        break;
    }
    m_context.roundedRect(x, y, w, h, fill, 4, outline, 1);
    if (!hasArrow(e)) {
        m_context.keyText(e.label, x + 12, y + 4, w - 24, h - 8, 14, ink, true, kCentred, true);
        return;
    }
    const float tw = std::min(TextRenderer::instance().measureKey(e.label, 14), std::max(w - 54, 1.0f));
    m_context.keyText(e.label, x + (w - tw - 30) / 2, y + 4, tw, h - 8, 14, ink, true, kCentred, true);
    const float cx = x + (tw + w + 12) / 2 + 0.5f;
    const float cy = y + h / 2;
    m_context.line(cx - 6, cy, cx + 5, cy, kWhite, 1.7f);
    m_context.line(cx, cy - 5, cx + 5, cy, kWhite, 1.7f);
    m_context.line(cx, cy + 5, cx + 5, cy, kWhite, 1.7f);
}

void ElementPainter::link(const UiElement& e, const Values& v, float x, float y, float w, float h)
{
    TextRenderer& texts = TextRenderer::instance();
    const float hv = std::max(v.hover, v.press);
    if (e.action == 14) {
        const uint32_t colour = mix(0xFF3388FF, 0xFF185BBB, hv);
        const float tw = texts.measureKey(e.label, 12);
        const float x0 = x + (w - tw - 22) / 2;
        DrawIconGlyph(m_context, IconGlobe, x0, y + (h - 16) / 2, 16, colour);
        m_context.keyText(e.label, x0 + 22, y, tw, h, 12, colour, false, 0, true);
    } else if (e.action == 2 || (e.action == 7 && m_state.page == 3)) {
        const uint32_t colour = mix(e.action == 2 ? kInk : kMuted, kAccent, hv);
        const float tw = texts.measureKey(e.label, 12);
        const float x0 = x + (w - tw - 18) / 2;
        m_context.keyText(e.label, x0, y, tw, h, 12, colour, false, 0, true);
        DrawIconGlyph(m_context, IconChevron, x0 + tw + 4, y + (h - 14) / 2, 14, colour);
    } else if (e.action == 11 || e.action == 12) {
        m_context.keyText(e.label, x, y, w, h, m_legalSize, mix(0xFF3388FF, 0xFF185BBB, hv), false, kCentred, true);
    } else if (e.action == 10 || e.action == 13 || e.action == 15) {
        const uint32_t colour = mix(kMuted, kAccent, hv);
        m_context.keyText(e.label, x, y, w - 20, h, 12, colour, false, 0, true);
        DrawIconGlyph(m_context, IconChevron, x + w - 14, y + (h - 14) / 2, 14, colour);
    } else {
        m_context.keyText(e.label, x, y, w, h, 12, mix(kMuted, kAccent, hv), false, kCentred, true);
    }
}

void ElementPainter::checkBox(const UiElement& e, const Values& v, float x, float y, float w, float h)
{
    m_context.fillRect(x, y, w, h, background(e));
    const float top = y + (h - 16) / 2;
    const uint32_t fill = mix(kWhite, kAccent, v.check);
    m_context.roundedRect(x, top, 16, 16, fill, 3, mix(mix(0xFFAAB8CB, kAccent, v.hover), kAccent, v.check), 1);
    if (v.check > 0.001f) {
        DrawIconGlyph(m_context, IconCheck, x + 1, top + 1, 14, mix(fill, kWhite, v.check));
    }
    m_context.keyText(e.label, x + 26, y, w - 26, h, 13, kInk, false, 0, true);
}

void ElementPainter::menuItem(const UiElement& e, const Values& v, float x, float y, float w, float h)
{
    m_context.roundedRect(x, y, w, h, mix(kWhite, 0xFFEDF4FF, std::max(v.hover, v.press)), 3);
    bool current = false;
    if (e.action >= 400 && e.action < 400 + kLanguageMenuSize) {
        current = m_state.currentLanguage == LanguageMenu[static_cast<size_t>(e.action - 400)].identifier;
    }
    m_context.keyText(e.label, x + 10, y, e.action == 16 ? w - 20 : w - 38, h, 12, current ? kAccent : kInk, false, 0,
                      true);
    if (current) {
        DrawIconGlyph(m_context, IconCheck, x + w - 23, y + 8, 14, kAccent);
    }
}

} // namespace juxui
