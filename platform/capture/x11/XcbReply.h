#pragma once

#include <cstdlib>
#include <memory>

namespace velmo::platform {

struct XcbFree
{
    void operator()(void* p) const { std::free(p); }
};

// An xcb reply, freed with the reply's owner.
template <class T> using XcbReply = std::unique_ptr<T, XcbFree>;

} // namespace velmo::platform
