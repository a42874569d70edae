#pragma once

#include "../WideText.h"

#include <cstdint>
#include <map>
#include <pango/pango.h>
#include <string>
#include <tuple>
#include <vector>

namespace juxui {

class DrawContext;

// Text boxes and measuring with pango on fontconfig, with the layout and width caches and the
// overflow list of still rendering. Texts are always set as plain text, never as markup.
class TextRenderer
{
public:
    static constexpr size_t kLayoutCacheLimit = 512;
    static constexpr size_t kMeasureCacheLimit = 256;
    static constexpr int kFitAttempts = 7;

    static TextRenderer& instance();

    // Draws the text into the box, vertically centred, clipped to the box. Alignment 1 centres,
    // 2 aligns trailing, others leading. With fit the size shrinks by 6% per attempt until the
    // text fits its height or the size reaches 72% of the request.
    void drawBox(DrawContext& context, const WString& text, float x, float y, float w, float h, float size,
                 uint32_t argb, bool bold, int alignment, bool fit);
    // Width of the catalogue text of the key on one line, rounded up plus 4.
    float measureKey(const WString& key, float size);
    float measureText(const WString& text, float size);

    // Still rendering: boxes whose text is larger than the box by more than 0.75 units are
    // listed in the order drawn.
    void beginStillRendering();
    std::vector<WString> endStillRendering();
    bool stillRendering() const { return m_stillRendering; }

    // The size of the text as laid out for a box (for tests and the report).
    struct Fitted
    {
        float size;
        float width;
        float height;
    };
    Fitted layoutBox(const WString& text, float w, float h, float size, bool bold, int alignment, bool fit);

    size_t layoutCacheSize() const { return m_layouts.size(); }
    size_t measureCacheSize() const { return m_widths.size(); }
    size_t layoutsMade() const { return m_layoutsMade; }
    void releaseCaches();

private:
    TextRenderer();
    ~TextRenderer();

    struct Entry
    {
        PangoLayout* layout = nullptr;
        float size = 0;
    };
    using LayoutKey = std::tuple<WString, float, bool, int, bool, float, float>;

    const Entry* layoutFor(const WString& text, float w, float h, float size, bool bold, int alignment, bool fit);
    PangoLayout* makeLayout(const std::string& utf8, float size, bool bold, int alignment, float width);

    PangoFontMap* m_fontMap = nullptr;
    PangoContext* m_context = nullptr;
    std::map<LayoutKey, Entry> m_layouts;
    std::map<std::pair<WString, float>, float> m_widths;
    std::vector<WString> m_overflow;
    bool m_stillRendering = false;
    size_t m_layoutsMade = 0;
};

} // namespace juxui
