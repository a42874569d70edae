#pragma once

#include "zoneprobe/ZoneProbeGlobal.h"

#include <QPoint>
#include <QRect>

#include <memory>

// A node of the UI below a top-level window: a child window or an accessible object.
class ZONEPROBE_EXPORT VornUIElement
{
public:
    virtual ~VornUIElement();

    // Screen rectangle; may be empty.
    virtual QRect rect() = 0;
    virtual int childCount() = 0;
    // The deepest element at the point, or empty.
    virtual std::shared_ptr<VornUIElement> elementFromPoint(const QPoint& screenPoint) = 0;
    // The nearest ancestor that contains the point (as each kind defines it), or empty.
    virtual std::shared_ptr<VornUIElement> parentElement(const QPoint& screenPoint) = 0;
    // Both stand for the same UI element.
    virtual bool isSameElement(const VornUIElement& other) const = 0;
};

using VornUIElementPtr = std::shared_ptr<VornUIElement>;
