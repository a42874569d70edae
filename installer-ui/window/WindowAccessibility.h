#pragma once

#include "../access/AccessibleTree.h"
#include "../draw/UiElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace juxui {

struct SharedState;
class XConnection;

// The interface window's elements and path box as the accessibility tree shows them: role,
// name in the shown language, states and the default action of each.
class WindowAccessibility
{
public:
    // The name an element shows: the catalogue text of its label (a language's name as it stands;
    // the window buttons show glyphs, and the catalogue has no text for minimising).
    static std::string elementName(const UiElement& element, const SharedState& s);
    // Whether the element takes no clicks: busy, or the close button while installing.
    static bool disabled(const UiElement& element, const SharedState& s);

    void publish(XConnection& x, uint32_t host, const std::string& title, int width, int height);
    void setTitle(const std::string& title) { m_tree.setWindowName(title); }
    // After a rebuild: the elements, then the path box when `editor` (its box in pixels).
    void rebuild(const std::vector<UiElement>& elements, float scale, bool editor, const int editorBox[4],
                 const SharedState& s);
    // `index` an element, or the path box as elements.size(), or -1.
    void setFocus(int index) { m_tree.setFocus(index); }
    void setChecked(int index, bool checked) { m_tree.setChecked(index, checked); }
    void setPath(const std::u16string& path, size_t caret);
    // The elements activated through AT-SPI since the last call.
    std::vector<int> takeActivations() { return m_tree.takeActivations(); }
    AccessibleTree& tree() { return m_tree; }

private:
    AccessibleTree m_tree;
    int m_editorIndex = -1;
};

} // namespace juxui
