#include "AccessibleTree.h"

#include "../NativeLogQueue.h"

#include <atk-bridge.h>
#include <cstdlib>
#include <cstring>

namespace juxui {

namespace {

AccessibleTree* g_current = nullptr;
// The application object outlives each window: the bridge keeps the root it was given.
AtkObject* g_application = nullptr;
bool g_bridgeTried = false;
bool g_bridgeUp = false;

AtkObject* root()
{
    return g_application;
}

const gchar* toolkitName()
{
    return "VelmoInstaller";
}

const gchar* toolkitVersion()
{
    return "1";
}

// Once per process: our root for ATK, then the bridge onto the accessibility bus.
bool startBridge()
{
    if (g_bridgeTried) {
        return g_bridgeUp;
    }
    g_bridgeTried = true;
    const char* off = std::getenv("NO_AT_BRIDGE");
    if (off && std::strcmp(off, "1") == 0) {
        return false;
    }
    // A session without a bus on purpose has no accessibility bus either; the bridge's failed
    // start would only leave its strings behind.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus && std::strncmp(bus, "disabled:", 9) == 0) {
        return false;
    }
    auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
    if (util->get_root && util->get_root != root) {
        // A toolkit of the setup program publishes the process already: its tree stays.
        NativeLog(u"[AccessibleTree::publish] another toolkit owns the accessibility root");
        return false;
    }
    util->get_root = root;
    util->get_toolkit_name = toolkitName;
    util->get_toolkit_version = toolkitVersion;
    g_application = accessible::create(nullptr, accessible::KindApplication, -1, nullptr);
    atk_object_set_role(g_application, ATK_ROLE_APPLICATION);
    atk_object_set_name(g_application, "Velmo");
    g_bridgeUp = atk_bridge_adaptor_init(nullptr, nullptr) == 0;
    if (!g_bridgeUp) {
        NativeLog(u"[AccessibleTree::publish] no accessibility bus");
    }
    return g_bridgeUp;
}

} // namespace

AccessibleTree::AccessibleTree() = default;

AccessibleTree::~AccessibleTree()
{
    if (!m_published) {
        return;
    }
    dropItems();
    AtkObject* window = m_window;
    m_window = nullptr;
    g_current = nullptr;
    g_signal_emit_by_name(g_application, "children-changed::remove", 0, window);
    accessible::detach(window);
    g_object_unref(window);
    // What the bridge still has to send goes out before the loop stops running it.
    dispatch();
}

AccessibleTree* AccessibleTree::current()
{
    return g_current;
}

bool AccessibleTree::publish(const std::string& windowName, Placement placement)
{
    if (m_published || g_current || !startBridge()) {
        return false;
    }
    m_placement = std::move(placement);
    m_windowName = windowName;
    m_window = accessible::create(this, accessible::KindWindow, 0, g_application);
    atk_object_set_role(m_window, ATK_ROLE_FRAME);
    atk_object_set_name(m_window, windowName.c_str());
    g_current = this;
    m_published = true;
    g_signal_emit_by_name(g_application, "children-changed::add", 0, m_window);
    return true;
}

void AccessibleTree::setWindowName(const std::string& name)
{
    if (m_published && name != m_windowName) {
        m_windowName = name;
        atk_object_set_name(m_window, name.c_str());
    }
}

AtkObject* AccessibleTree::itemObject(int index) const
{
    return index >= 0 && index < static_cast<int>(m_objects.size()) ? m_objects[static_cast<size_t>(index)]
                                                                    : nullptr;
}

void AccessibleTree::dropItems()
{
    std::vector<AtkObject*> old;
    old.swap(m_objects);
    m_items.clear();
    for (size_t i = old.size(); i-- > 0;) {
        g_signal_emit_by_name(m_window, "children-changed::remove", static_cast<gint>(i), old[i]);
        accessible::detach(old[i]);
        g_object_unref(old[i]);
    }
}

void AccessibleTree::replace(std::vector<AccessibleItem> items)
{
    if (!m_published) {
        return;
    }
    dropItems();
    m_activations.clear();
    m_items = std::move(items);
    for (size_t i = 0; i < m_items.size(); ++i) {
        AtkObject* object = accessible::create(this, accessible::KindItem, static_cast<int>(i), m_window);
        atk_object_set_role(object, m_items[i].role);
        atk_object_set_name(object, m_items[i].name.c_str());
        m_objects.push_back(object);
        g_signal_emit_by_name(m_window, "children-changed::add", static_cast<gint>(i), object);
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].focused) {
            atk_object_notify_state_change(m_objects[i], ATK_STATE_FOCUSED, TRUE);
        }
    }
}

void AccessibleTree::setFocus(int index)
{
    if (!m_published) {
        return;
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        const bool focused = static_cast<int>(i) == index;
        if (m_items[i].focused != focused) {
            m_items[i].focused = focused;
            atk_object_notify_state_change(m_objects[i], ATK_STATE_FOCUSED, focused);
        }
    }
}

void AccessibleTree::setChecked(int index, bool checked)
{
    if (AtkObject* object = itemObject(index);
        object && m_items[static_cast<size_t>(index)].checked != checked) {
        m_items[static_cast<size_t>(index)].checked = checked;
        atk_object_notify_state_change(object, ATK_STATE_CHECKED, checked);
    }
}

void AccessibleTree::setText(int index, const std::string& text, int caret)
{
    AtkObject* object = itemObject(index);
    if (!object) {
        return;
    }
    AccessibleItem& it = m_items[static_cast<size_t>(index)];
    if (it.text != text) {
        const gint oldLength = static_cast<gint>(g_utf8_strlen(it.text.c_str(), -1));
        it.text = text;
        g_signal_emit_by_name(object, "text-remove", 0, oldLength, nullptr);
        g_signal_emit_by_name(object, "text-insert", 0, static_cast<gint>(g_utf8_strlen(text.c_str(), -1)),
                              nullptr);
    }
    if (it.caret != caret) {
        it.caret = caret;
        g_signal_emit_by_name(object, "text-caret-moved", caret);
    }
}

void AccessibleTree::activate(int index)
{
    m_activations.push_back(index);
}

std::vector<int> AccessibleTree::takeActivations()
{
    std::vector<int> taken;
    taken.swap(m_activations);
    return taken;
}

void AccessibleTree::place(int& x, int& y, int& width, int& height) const
{
    x = y = width = height = 0;
    if (m_placement) {
        m_placement(x, y, width, height);
    }
}

void AccessibleTree::pollDescriptors(std::vector<pollfd>& descriptors, int& timeoutMs)
{
    m_prepared = false;
    if (!m_published || !g_main_context_acquire(g_main_context_default())) {
        // Another thread runs the default context: the bridge is served there.
        return;
    }
    g_main_context_prepare(g_main_context_default(), &m_priority);
    gint timeout = -1;
    m_glibDescriptors.resize(8);
    for (;;) {
        const gint needed =
            g_main_context_query(g_main_context_default(), m_priority, &timeout, m_glibDescriptors.data(),
                                 static_cast<gint>(m_glibDescriptors.size()));
        if (needed <= static_cast<gint>(m_glibDescriptors.size())) {
            m_glibDescriptors.resize(static_cast<size_t>(needed));
            break;
        }
        m_glibDescriptors.resize(static_cast<size_t>(needed));
    }
    m_offset = descriptors.size();
    for (const GPollFD& d : m_glibDescriptors) {
        descriptors.push_back({d.fd, static_cast<short>(d.events), 0});
    }
    if (timeout >= 0 && (timeoutMs < 0 || timeout < timeoutMs)) {
        timeoutMs = timeout;
    }
    m_prepared = true;
}

void AccessibleTree::dispatch()
{
    if (m_prepared) {
        m_prepared = false;
        g_main_context_release(g_main_context_default());
    }
    if (m_published) {
        while (g_main_context_iteration(g_main_context_default(), FALSE)) {
        }
    }
}

void AccessibleTree::dispatch(const std::vector<pollfd>& polled)
{
    if (!m_prepared) {
        dispatch();
        return;
    }
    for (size_t i = 0; i < m_glibDescriptors.size() && m_offset + i < polled.size(); ++i) {
        m_glibDescriptors[i].revents = static_cast<gushort>(polled[m_offset + i].revents);
    }
    m_prepared = false;
    g_main_context_check(g_main_context_default(), m_priority, m_glibDescriptors.data(),
                         static_cast<gint>(m_glibDescriptors.size()));
    g_main_context_dispatch(g_main_context_default());
    g_main_context_release(g_main_context_default());
    while (g_main_context_iteration(g_main_context_default(), FALSE)) {
    }
}

} // namespace juxui
