#pragma once

#include <deque>
#include <vector>

namespace juxui {

// A rectangle of the view in device pixels.
struct DeviceRect
{
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(const DeviceRect& other) const;
    bool operator==(const DeviceRect& other) const;
    // The pixels a box in logical units touches at the scale (outward to whole pixels).
    static DeviceRect fromLogical(float left, float top, float right, float bottom, float scale);
};

// What of the view needs painting before the next present: the whole frame after a change of
// state, else the few rectangles that animate (an element, the progress area, the closing bar),
// and a record of what was sent to the X server.
class RepaintTracker
{
public:
    void setBounds(int width, int height);
    void invalidateAll() { m_full = true; }
    void invalidate(const DeviceRect& rect);
    bool pending() const { return m_full || !m_rects.empty(); }
    bool fullPending() const { return m_full; }
    // The rectangles due, clipped to the view; the whole view after invalidateAll. Clears them.
    std::vector<DeviceRect> take();

    void recordSent(const DeviceRect& rect);
    // The last rectangles sent, oldest first (at most kSentKept).
    const std::deque<DeviceRect>& sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }
    static constexpr size_t kSentKept = 256;

private:
    int m_width = 0;
    int m_height = 0;
    bool m_full = true;
    std::vector<DeviceRect> m_rects;
    std::deque<DeviceRect> m_sent;
    // More rectangles than this become their bounding box.
    static constexpr size_t kMaxRects = 8;
};

} // namespace juxui
