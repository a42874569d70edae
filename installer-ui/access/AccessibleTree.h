#pragma once

#include "AccessibleObject.h"

#include <functional>
#include <poll.h>
#include <string>
#include <vector>

namespace juxui {

// The interface window's accessibility tree on the AT-SPI bus, through ATK and its bridge (as
// toolkits publish theirs): the application, its window, and one item per element and the path
// box, kept in step with every rebuild. The bridge talks over D-Bus on the GLib main context,
// which the window's loop runs through pollDescriptors() and dispatch().
class AccessibleTree
{
public:
    // The window's place on the screen and its size, in pixels.
    using Placement = std::function<void(int& x, int& y, int& width, int& height)>;

    AccessibleTree();
    ~AccessibleTree();
    AccessibleTree(const AccessibleTree&) = delete;
    AccessibleTree& operator=(const AccessibleTree&) = delete;

    // The tree in use (the window's), or null.
    static AccessibleTree* current();
    // Starts the bridge once per process; false when there is no accessibility bus or another
    // toolkit of the process publishes its own tree.
    bool publish(const std::string& windowName, Placement placement);
    bool published() const { return m_published; }

    void setWindowName(const std::string& name);
    // A new set of items: the old objects go, new ones come, the reader is told both.
    void replace(std::vector<AccessibleItem> items);
    void setFocus(int index);
    void setChecked(int index, bool checked);
    void setText(int index, const std::string& text, int caret);
    // Item activations asked for through AT-SPI since the last call, in order.
    std::vector<int> takeActivations();

    // Appends the GLib main context's descriptors to wait on and lowers the timeout (ms, -1
    // none) to its own; dispatch() then gets the same vector back, polled.
    void pollDescriptors(std::vector<pollfd>& descriptors, int& timeoutMs);
    void dispatch(const std::vector<pollfd>& polled);
    // What is ready now, without waiting.
    void dispatch();

    // Used by the objects.
    const std::vector<AccessibleItem>& items() const { return m_items; }
    AtkObject* window() const { return m_window; }
    AtkObject* itemObject(int index) const;
    const std::string& windowName() const { return m_windowName; }
    void activate(int index);
    void place(int& x, int& y, int& width, int& height) const;

private:
    void dropItems();

    AtkObject* m_window = nullptr;
    std::vector<AtkObject*> m_objects;
    std::vector<AccessibleItem> m_items;
    std::vector<int> m_activations;
    std::string m_windowName;
    Placement m_placement;
    bool m_published = false;
    bool m_prepared = false;
    int m_priority = 0;
    size_t m_offset = 0;
    std::vector<GPollFD> m_glibDescriptors;
};

} // namespace juxui
