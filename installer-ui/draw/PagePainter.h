#pragma once

#include "UiElement.h"

#include <cstdint>
#include <vector>

namespace juxui {

class DrawContext;
struct SharedState;

// Paints the frame of the interface's current state (page, dialog, menus) in logical units of
// the 720 x 480 canvas: background, title, page content, menu cards, dialog card, outline.
class PagePainter
{
public:
    // In still rendering every animated value takes its fixed value. With elements (captures and
    // still rendering) the elements are painted onto the frame; on screen they paint themselves.
    PagePainter(DrawContext& context, const SharedState& state, bool still,
                const std::vector<UiElement>* elements = nullptr);
    void paintFrame();

    // The window's title key: the uninstall title only on pages 5, 6, 7 and 9.
    static const char16_t* titleKey(int32_t page);
    // The bar's fraction: position / range clamped to 0..1 (0 for a range below 1) when still,
    // else the eased value at the frame's time.
    float progressFraction() const;

private:
    void heading(const char16_t* titleKey, const char16_t* bodyKey, float y);
    void footerLine();
    void card(float left, float top, float right, float bottom, float radius, uint32_t outline);
    void welcome();
    void options(bool pathError);
    void progress(bool uninstall);
    void complete();
    void existing();
    void uninstall();
    void uninstalled();
    void error(bool uninstall);
    void languageMenu();
    void titleMenu();
    void dialogOverlay();
    void processList();
    // The elements of the list for which `which` holds.
    template <typename Which>
    void paintElements(const std::vector<UiElement>& list, Which which);

    DrawContext& m_context;
    const SharedState& m_state;
    bool m_still;
    const std::vector<UiElement>* m_elements;
    // One time for the whole frame, so every animated value of it belongs to the same moment.
    double m_now;
};

} // namespace juxui
