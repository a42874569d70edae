#include "Surface.h"

namespace juxui {

bool Surface::ensure(int width, int height)
{
    if (m_surface && width == m_width && height == m_height) {
        return true;
    }
    release();
    if (width < 1 || height < 1 || static_cast<long long>(width) * height > kMaxPixels) {
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    m_surface = surface;
    m_width = width;
    m_height = height;
    return true;
}

void Surface::release()
{
    if (m_surface) {
        cairo_surface_destroy(m_surface);
    }
    m_surface = nullptr;
    m_width = 0;
    m_height = 0;
}

} // namespace juxui
