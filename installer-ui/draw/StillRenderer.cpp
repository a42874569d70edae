#include "StillRenderer.h"

#include "DrawContext.h"
#include "ElementLayout.h"
#include "PagePainter.h"
#include "Surface.h"
#include "TextRenderer.h"
#include "../SharedState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace juxui {

namespace {

// The interface state a still rendering changes, put back afterwards.
struct SavedState
{
    explicit SavedState(SharedState& s)
        : s(s)
        , page(s.page)
        , flags(s.flags)
        , dialog(s.dialog)
        , languageMenuOpen(s.languageMenuOpen)
        , titleMenuOpen(s.titleMenuOpen)
        , titleMenuLeft(s.titleMenuLeft)
        , titleMenuTop(s.titleMenuTop)
        , titleMenuWidth(s.titleMenuWidth)
    {
    }
    ~SavedState()
    {
        s.page = page;
        s.flags = flags;
        s.dialog = dialog;
        s.languageMenuOpen = languageMenuOpen;
        s.titleMenuOpen = titleMenuOpen;
        s.titleMenuLeft = titleMenuLeft;
        s.titleMenuTop = titleMenuTop;
        s.titleMenuWidth = titleMenuWidth;
    }
    SharedState& s;
    int32_t page;
    uint32_t flags;
    int32_t dialog;
    bool languageMenuOpen;
    bool titleMenuOpen;
    float titleMenuLeft;
    float titleMenuTop;
    float titleMenuWidth;
};

} // namespace

void StillRenderer::applyState(int n)
{
    SharedState& s = state();
    s.dialog = 0;
    s.languageMenuOpen = false;
    s.titleMenuOpen = false;
    if (n < 0) {
        s.page = 0;
    } else if (n <= 10) {
        s.page = n;
    } else if (n > 19) {
        s.page = 2;
    } else {
        struct Row
        {
            int32_t page;
            int32_t dialog;
            uint32_t flags;
        };
        static const Row rows[] = {{2, 1, 0}, {4, 2, 0}, {5, 3, 2}, {0, 0, 0}, {5, 0, 2},
                                   {6, 0, 10}, {4, 4, 0}, {4, 5, 0}, {4, 0, 0}};
        const Row& row = rows[n - 11];
        s.page = row.page;
        s.dialog = row.dialog;
        s.flags |= row.flags;
        s.languageMenuOpen = n == 14;
        if (n == 19) {
            s.titleMenuOpen = true;
            s.titleMenuLeft = 16;
            s.titleMenuTop = 40;
            s.titleMenuWidth = std::clamp(TextRenderer::instance().measureKey(u"SaveLog", 12) + 36, 208.0f, 420.0f);
        }
    }
}

bool StillRenderer::writeReport(const std::string& path, const std::vector<WString>& overflow)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    std::string text = "overflow_count=" + std::to_string(overflow.size()) + "\r\n";
    for (const WString& line : overflow) {
        text += WideText::toUtf8(line) + "\r\n";
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

int StillRenderer::render(const WString& outputPath, int stateNumber, int dpi)
{
    bool lossless = true;
    const std::string path = WideText::toUtf8(outputPath, &lossless);
    if (path.empty() || !lossless) {
        return 0;
    }
    SharedState& s = state();
    SavedState saved(s);
    applyState(stateNumber);
    TextRenderer& texts = TextRenderer::instance();
    texts.beginStillRendering();

    int result = 0;
    const double scale = dpi / 96.0;
    const double width = std::trunc(720 * scale);
    const double height = std::trunc(480 * scale);
    Surface surface;
    if (dpi >= 1 && width * height <= static_cast<double>(Surface::kMaxPixels)
        && surface.ensure(static_cast<int>(width), static_cast<int>(height))) {
        {
            DrawContext context(surface.handle(), static_cast<float>(scale));
            const std::vector<UiElement> elements = ElementLayout::layOut(s);
            if (context.valid()) {
                PagePainter(context, s, true, &elements).paintFrame();
            }
        }
        cairo_surface_flush(surface.handle());
        result = cairo_surface_write_to_png(surface.handle(), path.c_str()) == CAIRO_STATUS_SUCCESS ? 1 : 0;
    }
    writeReport(path + ".layout.txt", texts.endStillRendering());
    return result;
}

} // namespace juxui
