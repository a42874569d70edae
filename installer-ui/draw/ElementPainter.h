#pragma once

#include "UiElement.h"

#include <cstdint>

namespace juxui {

class DrawContext;
struct SharedState;

// Paints one element into its box with its hover, press, focus and check values.
class ElementPainter
{
public:
    struct Values
    {
        float hover = 0, press = 0, focus = 0, check = 0;
    };

    ElementPainter(DrawContext& context, const SharedState& state, float legalSize);
    void paint(const UiElement& element, const Values& values);
    // Still rendering: hover is the hovered flag, press and focus as given, check the flag bit.
    static Values stillValues(const UiElement& element, bool pressed, bool focused);
    static Values liveValues(const UiElement& element, double now);

    // The colour behind the element: white on cards (menu items, list paging, the remove-data
    // box), the page background elsewhere.
    static uint32_t background(const UiElement& element);
    // Per-channel linear mix, t clamped to 0..1, rounded.
    static uint32_t mix(uint32_t a, uint32_t b, float t);

private:
    void button(const UiElement& e, const Values& v, float x, float y, float w, float h, uint32_t& fill);
    void link(const UiElement& e, const Values& v, float x, float y, float w, float h);
    void checkBox(const UiElement& e, const Values& v, float x, float y, float w, float h);
    void menuItem(const UiElement& e, const Values& v, float x, float y, float w, float h);
    bool hasArrow(const UiElement& e) const;

    DrawContext& m_context;
    const SharedState& m_state;
    float m_legalSize;
};

} // namespace juxui
