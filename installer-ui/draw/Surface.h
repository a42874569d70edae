#pragma once

#include <cairo.h>

namespace juxui {

// A 32-bit pixel buffer the interface draws into (back buffer, element buffer, cross-fade
// frames, still renderings).
class Surface
{
public:
    static constexpr long long kMaxPixels = 16000000;

    Surface() = default;
    ~Surface() { release(); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // True at once when the surface has that size; refuses a side below 1 or more than
    // kMaxPixels pixels, so a huge scale never allocates gigabytes.
    bool ensure(int width, int height);
    void release();

    cairo_surface_t* handle() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    cairo_surface_t* m_surface = nullptr;
    int m_width = 0;
    int m_height = 0;
};

} // namespace juxui
