#include "WindowAccessibility.h"

#include "XConnection.h"

#include "../SharedState.h"
#include "../WideText.h"

#include <cmath>

namespace juxui {

namespace {

AtkRole roleOf(const UiElement& element)
{
    switch (element.style) {
    case StyleLink:
        return ATK_ROLE_LINK;
    case StyleCheckBox:
        return ATK_ROLE_CHECK_BOX;
    case StyleMenuItem:
        return ATK_ROLE_MENU_ITEM;
    default:
        return ATK_ROLE_PUSH_BUTTON;
    }
}

int toPixels(float logical, float scale)
{
    return static_cast<int>(std::lround(logical * scale));
}

} // namespace

std::string WindowAccessibility::elementName(const UiElement& element, const SharedState& s)
{
    if (element.style == StyleMinimize) {
        return "Minimize";
    }
    if (element.style == StyleClose && element.label.empty()) {
        return WideText::toUtf8(s.catalogue.lookup(u"Close"));
    }
    return WideText::toUtf8(s.catalogue.lookup(element.label));
}

bool WindowAccessibility::disabled(const UiElement& element, const SharedState& s)
{
    return element.style == StyleBusy || (element.action == 302 && s.page == 6);
}

void WindowAccessibility::publish(XConnection& x, uint32_t host, const std::string& title, int width,
                                  int height)
{
    m_tree.publish(title, [&x, host, width, height](int& left, int& top, int& w, int& h) {
        int ignoredW = 0;
        int ignoredH = 0;
        if (!x.rootGeometry(host, left, top, ignoredW, ignoredH)) {
            left = top = 0;
        }
        w = width;
        h = height;
    });
}

void WindowAccessibility::rebuild(const std::vector<UiElement>& elements, float scale, bool editor,
                                  const int editorBox[4], const SharedState& s)
{
    if (!m_tree.published()) {
        return;
    }
    std::vector<AccessibleItem> items;
    items.reserve(elements.size() + 1);
    for (const UiElement& e : elements) {
        AccessibleItem item;
        item.role = roleOf(e);
        item.name = elementName(e, s);
        item.enabled = !disabled(e, s);
        // A busy button without action stands for work under way; with one it waits to be enabled.
        item.busy = e.style == StyleBusy && e.action == 0;
        item.checkable = e.style == StyleCheckBox;
        item.checked = item.checkable && e.check.target > 0.5f;
        item.x = toPixels(e.left, scale);
        item.y = toPixels(e.top, scale);
        item.width = toPixels(e.width(), scale);
        item.height = toPixels(e.height(), scale);
        items.push_back(std::move(item));
    }
    m_editorIndex = -1;
    if (editor) {
        AccessibleItem item;
        item.role = ATK_ROLE_ENTRY;
        item.name = WideText::toUtf8(s.catalogue.lookup(u"InstallLocation"));
        item.editable = true;
        item.text = WideText::toUtf8(s.installPath);
        item.caret = static_cast<int>(s.installPath.size());
        item.x = editorBox[0];
        item.y = editorBox[1];
        item.width = editorBox[2];
        item.height = editorBox[3];
        m_editorIndex = static_cast<int>(items.size());
        items.push_back(std::move(item));
    }
    m_tree.replace(std::move(items));
}

void WindowAccessibility::setPath(const std::u16string& path, size_t caret)
{
    if (m_editorIndex >= 0) {
        // Offsets count characters; a pair of UTF-16 halves is one.
        int characters = 0;
        for (size_t i = 0; i < caret && i < path.size(); ++i) {
            characters += (path[i] & 0xFC00) == 0xDC00 ? 0 : 1;
        }
        m_tree.setText(m_editorIndex, WideText::toUtf8(path), characters);
    }
}

} // namespace juxui
