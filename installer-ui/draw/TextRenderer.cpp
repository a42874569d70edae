#include "TextRenderer.h"

#include "DrawContext.h"
#include "../SharedState.h"

#include <cmath>
#include <dlfcn.h>
#include <pango/pangocairo.h>

namespace juxui {

namespace {

// The family the interface asks for first; fontconfig falls back to the CJK family so all nine
// languages draw.
constexpr const char* kFamilies = "Microsoft YaHei,Noto Sans CJK SC,Noto Sans,sans-serif";

// GObject types cannot be unregistered: once pango has registered its types, unloading it would
// leave the type system pointing into freed code when the setup program loads us again. The
// libraries that register types stay resident, as GLib modules do with g_module_make_resident.
void keepTypeLibrariesResident()
{
    for (const char* name : {"libpangocairo-1.0.so.0", "libpangoft2-1.0.so.0", "libpango-1.0.so.0",
                             "libgobject-2.0.so.0", "libharfbuzz.so.0", "libfontconfig.so.1"}) {
        ::dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

TextRenderer& TextRenderer::instance()
{
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::TextRenderer()
{
    keepTypeLibrariesResident();
    m_fontMap = pango_cairo_font_map_new();
    m_context = pango_font_map_create_context(m_fontMap);
    // Layout in logical units, independent of the target's scale: no hinting of metrics.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(m_context, 96.0);
    pango_context_set_round_glyph_positions(m_context, FALSE);
}

TextRenderer::~TextRenderer()
{
    releaseCaches();
    if (m_context) {
        g_object_unref(m_context);
    }
    if (m_fontMap) {
        g_object_unref(m_fontMap);
    }
}

void TextRenderer::releaseCaches()
{
    for (auto& item : m_layouts) {
        g_object_unref(item.second.layout);
    }
    m_layouts.clear();
    m_widths.clear();
}

PangoLayout* TextRenderer::makeLayout(const std::string& utf8, float size, bool bold, int alignment, float width)
{
    PangoLayout* layout = pango_layout_new(m_context);
    PangoFontDescription* font = pango_font_description_from_string(kFamilies);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_SEMIBOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_alignment(layout, alignment == 1   ? PANGO_ALIGN_CENTER
                                       : alignment == 2 ? PANGO_ALIGN_RIGHT
                                                        : PANGO_ALIGN_LEFT);
    if (width > 0) {
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    ++m_layoutsMade;
    return layout;
}

const TextRenderer::Entry* TextRenderer::layoutFor(const WString& text, float w, float h, float size, bool bold,
                                                   int alignment, bool fit)
{
    LayoutKey key {text, size, bold, alignment, fit, w, h};
    auto found = m_layouts.find(key);
    if (found != m_layouts.end()) {
        return &found->second;
    }
    if (!(w > 0) || !std::isfinite(w) || !(size > 0) || !std::isfinite(size)) {
        return nullptr;
    }
    const std::string utf8 = WideText::toUtf8(text);
    float current = size;
    PangoLayout* layout = nullptr;
    for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
        if (layout) {
            g_object_unref(layout);
        }
        layout = makeLayout(utf8, current, bold, alignment, w);
        if (!fit) {
            break;
        }
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        if (logical.height / static_cast<float>(PANGO_SCALE) <= h + 0.5f || current <= size * 0.72f) {
            break;
        }
        current *= 0.94f;
    }
    if (m_layouts.size() >= kLayoutCacheLimit) {
        releaseCaches();
    }
    return &m_layouts.emplace(std::move(key), Entry {layout, current}).first->second;
}

TextRenderer::Fitted TextRenderer::layoutBox(const WString& text, float w, float h, float size, bool bold,
                                             int alignment, bool fit)
{
    const Entry* entry = layoutFor(text, w, h, size, bold, alignment, fit);
    if (!entry) {
        return {0, 0, 0};
    }
    PangoRectangle logical;
    pango_layout_get_extents(entry->layout, nullptr, &logical);
    return {entry->size, logical.width / static_cast<float>(PANGO_SCALE),
            logical.height / static_cast<float>(PANGO_SCALE)};
}

void TextRenderer::drawBox(DrawContext& context, const WString& text, float x, float y, float w, float h, float size,
                           uint32_t argb, bool bold, int alignment, bool fit)
{
    if (text.empty() || !context.valid()) {
        return;
    }
    const Entry* entry = layoutFor(text, w, h, size, bold, alignment, fit);
    if (!entry) {
        return;
    }
    PangoRectangle logical;
    pango_layout_get_extents(entry->layout, nullptr, &logical);
    const float height = logical.height / static_cast<float>(PANGO_SCALE);
    const float width = logical.width / static_cast<float>(PANGO_SCALE);
    if (m_stillRendering && (height > h + 0.75f || width > w + 0.75f)) {
        m_overflow.push_back(text);
    }
    cairo_t* cr = context.cairo();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    context.setColour(argb);
    cairo_move_to(cr, x, y + (h - height) / 2.0f);
    pango_cairo_show_layout(cr, entry->layout);
    cairo_restore(cr);
}

float TextRenderer::measureKey(const WString& key, float size)
{
    return measureText(state().catalogue.lookup(key), size);
}

float TextRenderer::measureText(const WString& text, float size)
{
    const std::pair<WString, float> key {text, size};
    auto found = m_widths.find(key);
    if (found != m_widths.end()) {
        return found->second;
    }
    std::string utf8 = WideText::toUtf8(text);
    while (!utf8.empty() && (utf8.back() == ' ' || utf8.back() == '\t')) {
        utf8.pop_back();
    }
    float width = 4.0f;
    if (size > 0 && std::isfinite(size)) {
        PangoLayout* layout = makeLayout(utf8, size, false, 0, 2000.0f);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        width = std::ceil(logical.width / static_cast<float>(PANGO_SCALE)) + 4.0f;
    }
    if (m_widths.size() >= kMeasureCacheLimit) {
        m_widths.clear();
    }
    m_widths.emplace(key, width);
    return width;
}

void TextRenderer::beginStillRendering()
{
    m_overflow.clear();
    m_stillRendering = true;
}

std::vector<WString> TextRenderer::endStillRendering()
{
    m_stillRendering = false;
    return m_overflow;
}

} // namespace juxui
