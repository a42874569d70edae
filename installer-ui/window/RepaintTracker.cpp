#include "RepaintTracker.h"

#include <algorithm>
#include <cmath>

namespace juxui {

namespace {

DeviceRect unite(const DeviceRect& a, const DeviceRect& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

} // namespace

bool DeviceRect::contains(const DeviceRect& o) const
{
    return o.x >= x && o.y >= y && o.x + o.width <= x + width && o.y + o.height <= y + height;
}

bool DeviceRect::operator==(const DeviceRect& o) const
{
    return x == o.x && y == o.y && width == o.width && height == o.height;
}

DeviceRect DeviceRect::fromLogical(float left, float top, float right, float bottom, float scale)
{
    const int x0 = static_cast<int>(std::floor(left * scale));
    const int y0 = static_cast<int>(std::floor(top * scale));
    const int x1 = static_cast<int>(std::ceil(right * scale));
    const int y1 = static_cast<int>(std::ceil(bottom * scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

void RepaintTracker::setBounds(int width, int height)
{
    if (width != m_width || height != m_height) {
        m_width = width;
        m_height = height;
        m_full = true;
    }
}

void RepaintTracker::invalidate(const DeviceRect& rect)
{
    if (m_full || rect.empty()) {
        return;
    }
    for (const DeviceRect& known : m_rects) {
        if (known.contains(rect)) {
            return;
        }
    }
    m_rects.erase(std::remove_if(m_rects.begin(), m_rects.end(), [&](const DeviceRect& r) { return rect.contains(r); }),
                  m_rects.end());
    m_rects.push_back(rect);
    if (m_rects.size() > kMaxRects) {
        DeviceRect all = m_rects.front();
        for (const DeviceRect& r : m_rects) {
            all = unite(all, r);
        }
        m_rects.assign(1, all);
    }
}

std::vector<DeviceRect> RepaintTracker::take()
{
    std::vector<DeviceRect> due;
    if (m_full) {
        due.push_back({0, 0, m_width, m_height});
    } else {
        for (const DeviceRect& r : m_rects) {
            const int left = std::max(r.x, 0);
            const int top = std::max(r.y, 0);
            const int right = std::min(r.x + r.width, m_width);
            const int bottom = std::min(r.y + r.height, m_height);
            if (right > left && bottom > top) {
                due.push_back({left, top, right - left, bottom - top});
            }
        }
    }
    m_full = false;
    m_rects.clear();
    return due;
}

void RepaintTracker::recordSent(const DeviceRect& rect)
{
    m_sent.push_back(rect);
    if (m_sent.size() > kSentKept) {
        m_sent.pop_front();
    }
}

} // namespace juxui
