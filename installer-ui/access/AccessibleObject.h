#pragma once

#include <atk/atk.h>

#include <string>
#include <vector>

namespace juxui {

// What the screen reader is told about one thing of the interface window.
struct AccessibleItem
{
    AtkRole role = ATK_ROLE_PUSH_BUTTON;
    std::string name;
    bool enabled = true;
    bool busy = false; // at work (the uninstalling and closing buttons)
    bool focused = false;
    bool checkable = false;
    bool checked = false;
    bool editable = false;
    std::string text; // editable text only
    int caret = 0;    // in characters
    // The box in pixels of the view.
    int x = 0, y = 0, width = 0, height = 0;
};

class AccessibleTree;

// An ATK object (GObject) for the application, the window or one item: the bridge reads role,
// name, states, children, the action and the extents through it; the data stay in the tree.
namespace accessible {

enum Kind
{
    KindApplication,
    KindWindow,
    KindItem
};

// A new object, parent set, owned by the caller (one reference).
AtkObject* create(AccessibleTree* tree, Kind kind, int index, AtkObject* parent);
// Cut off from the tree before the last reference goes: it answers as gone (defunct).
void detach(AtkObject* object);
int index(AtkObject* object);

} // namespace accessible

} // namespace juxui
