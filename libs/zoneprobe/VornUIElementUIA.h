#pragma once

#include "platform/desktop/AccessibilityTree.h"
#include "zoneprobe/VornUIElement.h"

#include <optional>

// An element of a program's accessibility tree (AT-SPI).
class ZONEPROBE_EXPORT VornUIElementUIA : public VornUIElement
{
public:
    // The element that stands for a top-level window; empty when its program offers none.
    static std::shared_ptr<VornUIElementUIA> elementFromHWND(const velmo::platform::DesktopWindow& window);

    // window: set for an element made from a window, which renews its object when it is gone.
    VornUIElementUIA(const velmo::platform::AccessibleNode& node,
                     std::optional<velmo::platform::DesktopWindow> window = std::nullopt);

    const velmo::platform::AccessibleNode& node() const { return m_node; }

    QRect rect() override;
    int childCount() override;
    VornUIElementPtr elementFromPoint(const QPoint& screenPoint) override;
    VornUIElementPtr parentElement(const QPoint& screenPoint) override;
    bool isSameElement(const VornUIElement& other) const override;

private:
    bool refreshAccessible();

    velmo::platform::AccessibleNode m_node;
    std::optional<velmo::platform::DesktopWindow> m_window;
    int m_childCountCache = -1;
    QRect m_rectCache;
};
