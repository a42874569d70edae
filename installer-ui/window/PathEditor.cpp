#include "PathEditor.h"

#include <algorithm>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace juxui {

void PathEditor::placeAtEnd(const WString& path)
{
    m_caret = m_anchor = path.size();
}

void PathEditor::clamp(const WString& path)
{
    m_caret = std::min(m_caret, path.size());
    m_anchor = std::min(m_anchor, path.size());
}

bool PathEditor::eraseSelection(WString& path)
{
    const size_t from = std::min({m_caret, m_anchor, path.size()});
    const size_t to = std::min(std::max(m_caret, m_anchor), path.size());
    m_caret = m_anchor = from;
    if (from == to) {
        return false;
    }
    path.erase(from, to - from);
    return true;
}

void PathEditor::move(size_t to, bool extend, size_t size)
{
    m_caret = std::min(to, size);
    if (!extend) {
        m_anchor = m_caret;
    }
}

bool PathEditor::insert(WString& path, const WString& text)
{
    const bool replaced = eraseSelection(path);
    m_caret = std::min(m_caret, path.size());
    const size_t room = kLimit > path.size() ? kLimit - path.size() : 0;
    const WString piece = text.substr(0, room);
    path.insert(m_caret, piece);
    m_caret += piece.size();
    m_anchor = m_caret;
    return replaced || !piece.empty();
}

bool PathEditor::key(WString& path, uint32_t keysym, const std::string& text, bool shift, bool control, bool& changed,
                     bool& paste)
{
    changed = false;
    paste = false;
    clamp(path);
    switch (keysym) {
    case XKB_KEY_BackSpace:
        if (!eraseSelection(path) && m_caret > 0) {
            path.erase(--m_caret, 1);
            m_anchor = m_caret;
        }
        changed = true;
        return true;
    case XKB_KEY_Delete:
        if (!eraseSelection(path) && m_caret < path.size()) {
            path.erase(m_caret, 1);
        }
        changed = true;
        return true;
    case XKB_KEY_Home:
        move(0, shift, path.size());
        return true;
    case XKB_KEY_End:
        move(path.size(), shift, path.size());
        return true;
    case XKB_KEY_Left:
        move(m_caret > 0 ? m_caret - 1 : 0, shift, path.size());
        return true;
    case XKB_KEY_Right:
        move(m_caret + 1, shift, path.size());
        return true;
    default:
        break;
    }
    if (control) {
        paste = keysym == XKB_KEY_v || keysym == XKB_KEY_V;
        return paste;
    }
    if (!text.empty() && static_cast<unsigned char>(text[0]) >= 0x20 && text[0] != 0x7F) {
        changed = insert(path, WideText::fromUtf8(text));
        return true;
    }
    return false;
}

} // namespace juxui
