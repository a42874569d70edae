#pragma once

#include "zoneprobe/VornUIElement.h"

// An element that is a window: the top-level window itself or one of its child windows.
class ZONEPROBE_EXPORT VornUIElementHWND : public VornUIElement
{
public:
    // window 0 stands for no window: empty rectangle, no child.
    explicit VornUIElementHWND(quint64 window);

    quint64 window() const { return m_window; }

    QRect rect() override;
    int childCount() override;
    VornUIElementPtr elementFromPoint(const QPoint& screenPoint) override;
    VornUIElementPtr parentElement(const QPoint& screenPoint) override;
    bool isSameElement(const VornUIElement& other) const override;

private:
    quint64 m_window = 0;
    int m_hasChild = 0;
    QRect m_rect; // read once, at construction
};
