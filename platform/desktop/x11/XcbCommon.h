#pragma once

#include <QtGlobal>
#include <Qt>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace velmo::platform {

// xcb replies are malloc'ed by the library and freed by the caller.
template <class T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> XcbReply<T> xcbReply(T* p)
{
    return XcbReply<T>(p, &std::free);
}

// The four modifiers Qt names, as X11 key and button masks.
inline quint16 xcbStateFromModifiers(Qt::KeyboardModifiers m)
{
    quint16 s = 0;
    s |= m.testFlag(Qt::ShiftModifier) ? XCB_MOD_MASK_SHIFT : 0;
    s |= m.testFlag(Qt::ControlModifier) ? XCB_MOD_MASK_CONTROL : 0;
    s |= m.testFlag(Qt::AltModifier) ? XCB_MOD_MASK_1 : 0;
    s |= m.testFlag(Qt::MetaModifier) ? XCB_MOD_MASK_4 : 0;
    return s;
}

inline Qt::KeyboardModifiers xcbModifiersFromState(quint16 state)
{
    Qt::KeyboardModifiers m;
    m.setFlag(Qt::ShiftModifier, (state & XCB_MOD_MASK_SHIFT) != 0);
    m.setFlag(Qt::ControlModifier, (state & XCB_MOD_MASK_CONTROL) != 0);
    m.setFlag(Qt::AltModifier, (state & XCB_MOD_MASK_1) != 0);
    m.setFlag(Qt::MetaModifier, (state & XCB_MOD_MASK_4) != 0);
    return m;
}

} // namespace velmo::platform
