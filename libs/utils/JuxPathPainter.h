#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QPainterPath>

class QPainter;

// Draws a decoration around a path and keeps the costly part cached between paints. Setters
// mark the cache stale only when a value really changes.
class JUXUTILS_EXPORT JuxPathPainter
{
public:
    JuxPathPainter() = default;
    JuxPathPainter(const JuxPathPainter&) = default;
    JuxPathPainter& operator=(const JuxPathPainter&) = default;
    virtual ~JuxPathPainter() = default;

    // Brings the cache up to date and paints it; a null painter only updates the cache.
    virtual void draw(QPainter* painter) = 0;

    void setPath(const QPainterPath& path);
    const QPainterPath& path() const { return m_path; }

    // True while the cached shape no longer matches the path and size.
    bool isRebuildPending() const { return m_rebuild; }

protected:
    QPainterPath m_path;
    bool m_rebuild = true;
};
