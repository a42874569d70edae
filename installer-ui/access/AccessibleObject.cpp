#include "AccessibleObject.h"

#include "AccessibleTree.h"

#include <glib.h>

namespace juxui::accessible {

namespace {

struct VelmoAccessible
{
    AtkObject parent;
    AccessibleTree* tree;
    int kind;
    int index;
};

struct VelmoAccessibleClass
{
    AtkObjectClass parentClass;
};

void actionInit(AtkActionIface* iface);
void componentInit(AtkComponentIface* iface);
void textInit(AtkTextIface* iface);

G_DEFINE_TYPE_WITH_CODE(VelmoAccessible, velmo_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, actionInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, componentInit)
                                G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, textInit))

VelmoAccessible* self(gpointer object)
{
    return G_TYPE_CHECK_INSTANCE_CAST(object, velmo_accessible_get_type(), VelmoAccessible);
}

// The item an object stands for, or null (the application, the window, or a detached object).
const AccessibleItem* item(gpointer object)
{
    VelmoAccessible* a = self(object);
    if (!a->tree || a->kind != KindItem || a->index < 0 ||
        a->index >= static_cast<int>(a->tree->items().size())) {
        return nullptr;
    }
    return &a->tree->items()[static_cast<size_t>(a->index)];
}

gint nChildren(AtkObject* object)
{
    VelmoAccessible* a = self(object);
    if (a->kind == KindApplication) {
        return AccessibleTree::current() && AccessibleTree::current()->window() ? 1 : 0;
    }
    if (!a->tree) {
        return 0;
    }
    switch (a->kind) {
    case KindWindow:
        return static_cast<gint>(a->tree->items().size());
    default:
        return 0;
    }
}

AtkObject* refChild(AtkObject* object, gint i)
{
    VelmoAccessible* a = self(object);
    AtkObject* child = nullptr;
    if (a->kind == KindApplication && i == 0 && AccessibleTree::current()) {
        child = AccessibleTree::current()->window();
    } else if (a->tree && a->kind == KindWindow) {
        child = a->tree->itemObject(i);
    }
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint indexInParent(AtkObject* object)
{
    VelmoAccessible* a = self(object);
    return a->kind == KindApplication ? -1 : a->kind == KindWindow ? 0 : a->index;
}

AtkStateSet* refStateSet(AtkObject* object)
{
    AtkStateSet* states = ATK_OBJECT_CLASS(velmo_accessible_parent_class)->ref_state_set(object);
    VelmoAccessible* a = self(object);
    if (a->kind == KindApplication) {
        return states;
    }
    if (!a->tree) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    atk_state_set_add_state(states, ATK_STATE_VISIBLE);
    atk_state_set_add_state(states, ATK_STATE_SHOWING);
    if (a->kind == KindWindow) {
        atk_state_set_add_state(states, ATK_STATE_ENABLED);
        atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
        return states;
    }
    const AccessibleItem* it = item(object);
    if (!it) {
        return states;
    }
    if (it->enabled) {
        atk_state_set_add_state(states, ATK_STATE_ENABLED);
        atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
        atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
    }
    if (it->busy) {
        atk_state_set_add_state(states, ATK_STATE_BUSY);
    }
    if (it->focused) {
        atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    }
    if (it->checkable) {
        atk_state_set_add_state(states, ATK_STATE_CHECKABLE);
    }
    if (it->checked) {
        atk_state_set_add_state(states, ATK_STATE_CHECKED);
    }
    if (it->editable) {
        atk_state_set_add_state(states, ATK_STATE_EDITABLE);
        atk_state_set_add_state(states, ATK_STATE_SINGLE_LINE);
    }
    return states;
}

void velmo_accessible_class_init(VelmoAccessibleClass* klass)
{
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_n_children = nChildren;
    atk->ref_child = refChild;
    atk->get_index_in_parent = indexInParent;
    atk->ref_state_set = refStateSet;
}

void velmo_accessible_init(VelmoAccessible* object)
{
    object->tree = nullptr;
    object->kind = KindItem;
    object->index = -1;
}

// The default action: what a click or Enter does.
gboolean doAction(AtkAction* action, gint i)
{
    VelmoAccessible* a = self(action);
    const AccessibleItem* it = item(action);
    if (i != 0 || !it || !it->enabled || it->editable) {
        return FALSE;
    }
    a->tree->activate(a->index);
    return TRUE;
}

gint nActions(AtkAction* action)
{
    const AccessibleItem* it = item(action);
    return it && !it->editable ? 1 : 0;
}

const gchar* actionName(AtkAction* action, gint i)
{
    const AccessibleItem* it = item(action);
    if (i != 0 || !it || it->editable) {
        return nullptr;
    }
    return it->checkable ? "toggle" : "click";
}

void actionInit(AtkActionIface* iface)
{
    iface->do_action = doAction;
    iface->get_n_actions = nActions;
    iface->get_name = actionName;
}

void extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords)
{
    VelmoAccessible* a = self(component);
    *x = *y = *width = *height = -1;
    if (!a->tree) {
        return;
    }
    int left = 0;
    int top = 0;
    int w = 0;
    int h = 0;
    if (const AccessibleItem* it = item(component)) {
        left = it->x;
        top = it->y;
        w = it->width;
        h = it->height;
    } else if (a->kind == KindWindow) {
        a->tree->place(left, top, w, h);
        left = top = 0;
    } else {
        return;
    }
    if (coords == ATK_XY_SCREEN) {
        int originX = 0;
        int originY = 0;
        int ignored = 0;
        a->tree->place(originX, originY, ignored, ignored);
        left += originX;
        top += originY;
    }
    *x = left;
    *y = top;
    *width = w;
    *height = h;
}

void componentInit(AtkComponentIface* iface)
{
    iface->get_extents = extents;
}

const std::string* text(gpointer object)
{
    const AccessibleItem* it = item(object);
    return it && it->editable ? &it->text : nullptr;
}

gchar* getText(AtkText* object, gint start, gint end)
{
    const std::string* t = text(object);
    if (!t) {
        return g_strdup("");
    }
    const glong length = g_utf8_strlen(t->c_str(), -1);
    if (end < 0 || end > length) {
        end = static_cast<gint>(length);
    }
    start = CLAMP(start, 0, end);
    return g_utf8_substring(t->c_str(), start, end);
}

gint characterCount(AtkText* object)
{
    const std::string* t = text(object);
    return t ? static_cast<gint>(g_utf8_strlen(t->c_str(), -1)) : 0;
}

gint caretOffset(AtkText* object)
{
    const AccessibleItem* it = item(object);
    return it && it->editable ? it->caret : 0;
}

gunichar characterAt(AtkText* object, gint offset)
{
    const std::string* t = text(object);
    if (!t || offset < 0 || offset >= g_utf8_strlen(t->c_str(), -1)) {
        return 0;
    }
    return g_utf8_get_char(g_utf8_offset_to_pointer(t->c_str(), offset));
}

void textInit(AtkTextIface* iface)
{
    iface->get_text = getText;
    iface->get_character_count = characterCount;
    iface->get_caret_offset = caretOffset;
    iface->get_character_at_offset = characterAt;
}

} // namespace

AtkObject* create(AccessibleTree* tree, Kind kind, int index, AtkObject* parent)
{
    auto* a = static_cast<VelmoAccessible*>(g_object_new(velmo_accessible_get_type(), nullptr));
    a->tree = tree;
    a->kind = kind;
    a->index = index;
    AtkObject* object = ATK_OBJECT(a);
    atk_object_initialize(object, nullptr);
    if (parent) {
        atk_object_set_parent(object, parent);
    }
    return object;
}

void detach(AtkObject* object)
{
    self(object)->tree = nullptr;
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
}

int index(AtkObject* object)
{
    return self(object)->index;
}

} // namespace juxui::accessible
