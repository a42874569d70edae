#pragma once

#include "../WideText.h"

#include <cstdint>
#include <string>

namespace juxui {

// The one-line path box's editing: caret, selection (Shift with the arrows, Home and End),
// typing and pasting over the selection, Backspace and Delete, at most 32 760 characters.
class PathEditor
{
public:
    static constexpr size_t kLimit = 32760;

    size_t caret() const { return m_caret; }
    size_t anchor() const { return m_anchor; }
    void placeAtEnd(const WString& path);
    void clamp(const WString& path);
    // A key for the box: true when taken; `changed` tells whether the text changed and
    // `paste` whether the clipboard is asked for (Ctrl+V).
    bool key(WString& path, uint32_t keysym, const std::string& text, bool shift, bool control, bool& changed,
             bool& paste);
    // Puts text at the caret over the selection; true when the text changed.
    bool insert(WString& path, const WString& text);

private:
    bool eraseSelection(WString& path);
    void move(size_t to, bool extend, size_t size);

    size_t m_caret = 0;
    size_t m_anchor = 0; // the selection's other end; equal to the caret when none
};

} // namespace juxui
